#pragma once

#include "game/app/App.h"
#include "server/books/Account.h"

#include <gtest/gtest.h>

namespace e2e {

/// The game counts as much gold, and as many of each item, as the server's account holds.
inline void expectBooksAgree(const server::Account& account)
{
    const app::GlobalData& game = app::globalData();
    const std::map<int, enPropNumType> counters = {{enItemsType_gold, enPropNumType_gold},
                                                   {enItemsType_phoneCard, enPropNumType_phoneCard},
                                                   {enItemsType_voucher, enPropNumType_voucher}};
    for (const app::S_Items_Info& item : game.m_itemsInfo) {
        const std::uint64_t counted =
            counters.contains(item.type) ? game.getPropNum(counters.at(item.type)) : game.getItemNum(item.type);
        EXPECT_EQ(counted, account.count(static_cast<server::goods::Type>(item.type))) << item.name;
    }
}

} // namespace e2e

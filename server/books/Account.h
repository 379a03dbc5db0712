// All that the server remembers about one player, owned by the Books. To keep something new across restarts, add a
// member here and to the list in Books.cpp; older records get its default.
#pragma once

#include "server/Goods.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace server {

struct Account {
    std::string username;
    std::string passwordHash; // empty for robots, as which nobody can log in
    std::string device;       // the machine code that the account was made for, if any
    bool isRobot = false;

    std::string nickname;
    std::string email;
    std::uint32_t portrait = 0;
    std::int32_t sex = 0;
    std::uint32_t city = 0;
    std::set<std::string> friends;
    std::set<std::string> friendRequests; // who has asked and has no answer yet

    std::map<goods::Type, std::uint64_t> holdings;

    std::uint32_t level = 1;
    std::uint32_t levelExperience = 0;
    std::uint32_t totalExperience = 0;
    std::uint32_t opinionsSent = 0; // also the id of the latest
    std::uint32_t tasksDone = 0;
    std::map<std::uint32_t, std::uint32_t> taskCatches; // by fish kind

    // Days are those of World::today.
    std::int64_t lastSigninDay = 0;
    std::uint32_t signinStreak = 0;
    std::int64_t freeGoldDay = 0;
    std::uint32_t freeGoldTaken = 0;                                // on that day
    std::map<std::string, std::int64_t> lastGiftDays;               // by the friend who got it
    std::vector<std::pair<std::string, std::int64_t>> waitingGifts; // from whom, and the day

    std::uint32_t purchasesOpened = 0;
    std::map<std::uint32_t, std::uint32_t> openPurchases; // the pack of each one not yet checked, by its number
    std::set<std::uint32_t> packsBought;
    std::uint32_t phoneCredit = 0; // got in exchange for phone cards, in all

    bool operator==(const Account&) const = default;

    std::uint64_t count(goods::Type type) const
    {
        const auto found = holdings.find(type);
        return found == holdings.end() ? 0 : found->second;
    }
    std::uint64_t gold() const { return count(goods::Gold); }
    void add(goods::Type type, std::uint64_t amount) { holdings[type] += amount; }

    // Takes all of the amount or none of it.
    [[nodiscard]] bool spend(goods::Type type, std::uint64_t amount)
    {
        if (count(type) < amount)
            return false;
        holdings[type] -= amount;
        return true;
    }
};

} // namespace server

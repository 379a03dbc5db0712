// The rankings by gold and by phone cards: the player's own row, then the best players. A tab only asks for its
// ranking, and is selected when that arrives. The lobby scene owns it until the player closes it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/hall/HallRecords.h"

class UIRankingList : public engine::Layer {
public:
    static constexpr int kLayoutTag = 666;
    static constexpr int kListTag = 24;

    static engine::Ref<UIRankingList> create() { return engine::make<UIRankingList>(); }
    bool init();

    void updateCoinsRanking(const hall::S_CoinsRanking& ranking);
    void updatePhoneCardRanking(const hall::S_PhoneCardRanking& ranking);

private:
    void close();
    static void click_updateCoinsRanking();
    static void click_updatePhoneCardRanking();

    /// Selects the tab and replaces all rows.
    template <class Row>
    void showRanking(int tab, const Row& own, const std::vector<Row>& rows, void (*fill)(Node&, int, const Row&));

    /// `index` is the place from 0, or -1 for a player who is not ranked.
    static void setCoinRankingItemValue(Node& row, int index, const hall::S_CoinsRankingInfo& player);
    static void setPhoneCardRankingItemValue(Node& row, int index, const hall::S_PhoneCardRankingInfo& player);

    Node* m_layout = nullptr;
    int m_selectedTab = 0;
};

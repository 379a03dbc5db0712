// The daily sign-in: a card for each day of the cycle, of which today's can be taken. The lobby scene owns it until
// the player closes it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/hall/HallRecords.h"

class UISignIn : public engine::Layer {
public:
    static constexpr int kLayoutTag = 150;
    /// Plus the day, counted from 1, it is the tag of that day's panel.
    static constexpr int kPanelBaseTag = 501;
    static constexpr int kMarkTag = 664;

    static engine::Ref<UISignIn> createWithInfo(const std::vector<hall::RewardItem>& rewards, int today);
    bool initWithInfo(const std::vector<hall::RewardItem>& rewards, int today);

    /// The server has accepted the sign-in.
    void signInDealHandle(int result);

private:
    void showDay(int day, const hall::RewardItem& reward);
    void closeItemCallBack() { removeFromParent(); }
    void commanButtonCallBack() const;
    void signInEffect();

    Node* m_layout = nullptr;
    int m_today = 0;
};

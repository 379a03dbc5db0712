// The two offers of a reward for watching a video, which the platform centre lays over the table. Each stays until
// a touch misses its button, or the reward arrives.
#pragma once

#include "engine/scene/Layer.h"

class VideoOffer : public engine::Layer {
protected:
    /// Gives the layout's root, or null.
    Node* initOffer(const std::string& layout, int buttonTag, const char* buttonName, int clickPoint, bool swallows);

private:
    static void playVideo(int clickPoint);
    bool TouchBegan();
};

/// Made now and then after a catch, in the middle of the screen.
class UIVideoAdsAward : public VideoOffer {
public:
    static constexpr int kTag = 777;

    static engine::Ref<UIVideoAdsAward> create() { return engine::make<UIVideoAdsAward>(); }
    bool init();
};

/// Made when the player is out of gold. It is centred on its position, and lets touches through to what lies behind.
class UINoCoinsVideoAdsAward : public VideoOffer {
public:
    static constexpr int kTag = 778;

    static engine::Ref<UINoCoinsVideoAdsAward> create() { return engine::make<UINoCoinsVideoAdsAward>(); }
    bool init();
};

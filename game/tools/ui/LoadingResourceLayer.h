// The loading screen: a progress bar with a fish, a tip and a percentage. After the last resource it starts the game,
// fills the rest of the bar in half-second steps and removes itself. The scene that loads owns it until then.
#pragma once

#include "engine/scene/Layer.h"

namespace tools::ui {

class LoadingResourceLayer : public engine::Layer {
public:
    static constexpr int kPercentTag = 50;
    static constexpr int kBarTag = 122;
    static constexpr int kFishTag = 200; ///< in the bar

    static engine::Ref<LoadingResourceLayer> create(int total, int loaded, const std::string& background,
                                                    const std::string& tip, std::function<void()> onFinished,
                                                    int delaySeconds);
    bool init(int total, int loaded, const std::string& background, const std::string& tip,
              std::function<void()> onFinished, int delaySeconds);
    ~LoadingResourceLayer() override;

    /// The steps must add up to the total exactly.
    void AddProgress(int count);
    void CheckDelay();

private:
    void addBar(engine::Vec2 position);
    void showProgress(int steps);

    int m_total = 0;
    int m_loaded = 0; ///< Counts the delay steps too.
    std::function<void()> m_onFinished;
    int m_delaySteps = 0;
    int m_delayStepsLeft = 0;
};

} // namespace tools::ui

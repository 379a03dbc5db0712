/*
 * Counts loaded resources into a bar and a percentage, and ends the loading screen by itself.
 * Progress is reported through AddProgress; when the count meets the total, it runs the finish
 * callback and starts CheckDelay. From then on a timed step calls both in turn until the delay is
 * used up and the layer is removed. Resources and delay steps share one counter.
 */
#include "game/tools/ui/LoadingResourceLayer.h"

#include "engine/gfx/Pictures.h"
#include "engine/ui/LoadingBar.h"
#include "game/tools/ui/ViewKit.h"

namespace tools::ui {
namespace {

constexpr const char* kTrackPicture = "games/loading/loadinglineback.png";
constexpr const char* kBarPicture = "games/loading/loadingline.png";
constexpr const char* kFishPicture = "games/loading/loadingYu.png";
constexpr float kTrackWidth = 600;
constexpr float kBarWidth = 565;
constexpr float kFontSize = 32;
constexpr int kDelayStepsPerSecond = 2;

float share(int part, int whole)
{
    // With nothing to load the share is full, which also avoids a division by zero.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

} // namespace

engine::Ref<LoadingResourceLayer> LoadingResourceLayer::create(int total, int loaded, const std::string& background,
                                                               const std::string& tip, std::function<void()> onFinished,
                                                               int delaySeconds)
{
    return engine::make<LoadingResourceLayer>(total, loaded, background, tip, std::move(onFinished), delaySeconds);
}

bool LoadingResourceLayer::init(int total, int loaded, const std::string& background, const std::string& tip,
                                std::function<void()> onFinished, int delaySeconds)
{
    m_total = total;
    m_loaded = loaded;
    m_onFinished = std::move(onFinished);
    // A delay of 3 seconds makes 6 steps.
    m_delaySteps = m_delayStepsLeft = kDelayStepsPerSecond * delaySeconds;

    const engine::Vec2 barPosition(width() * 0.5f, height() / 3 + 40);
    if (auto* backdrop = background.empty() ? nullptr : addChild(engine::Sprite::create(background), -1))
        coverScreen(*backdrop);
    addBar(barPosition);

    auto* tipLabel = place(*this, makeLabel(tip, kFontSize), barPosition - engine::Vec2(0, 150));
    tipLabel->setDimensions({kTrackWidth, 150});
    tipLabel->setAlignment(engine::Align::Center);
    place(*this, makeLabel({}, kFontSize), size().center() + engine::Vec2(0, 20), 1)->setTag(kPercentTag);
    showProgress(m_total);

    // Nothing else shows these, so they go with the layer.
    for (const char* picture : {background.c_str(), kTrackPicture, kFishPicture})
        engine::pictures().removeTexture(picture);
    return true;
}

LoadingResourceLayer::~LoadingResourceLayer()
{
    LOG_INFO("*** delete LoadingResourceLayer");
}

void LoadingResourceLayer::addBar(engine::Vec2 position)
{
    if (auto* track = place(*this, engine::NineSlice::create(kTrackPicture), position))
        track->setSize({kTrackWidth, track->height()});

    auto* bar = place(*this, engine::LoadingBar::create(kBarPicture), position, 2);
    if (!bar)
        return;
    bar->setTag(kBarTag);
    bar->setSliced({kBarWidth, bar->height()});
    // The anchor is the middle of the fish's right edge, so it is this edge that showProgress
    // moves along the bar.
    if (auto* fish = bar->addChild(engine::Sprite::create(kFishPicture), 0, kFishTag))
        fish->setAnchor({1, 0.5});
}

/// Shows what is loaded as a share of `steps`.
void LoadingResourceLayer::showProgress(int steps)
{
    const float percent = share(m_loaded, steps) * 100;
    setText(this, kPercentTag, "percent", "Loading:" + std::to_string(static_cast<int>(percent)) + "%");
    // The percentage is already set here, so it keeps working when addBar could not make the bar.
    auto* bar = child<engine::LoadingBar>(kBarTag);
    if (!bar)
        return;
    bar->setPercent(percent);
    if (engine::Node* fish = bar->child(kFishTag))
        fish->setPosition(share(m_loaded + 1, m_total) * bar->width(), bar->height() * 0.5f);
}

void LoadingResourceLayer::AddProgress(int count)
{
    m_loaded += count;
    // The delay has its own part of the percentage. With 10 resources and a delay of 2 seconds
    // there are 14 steps: the last resource brings 71%, and the four delay steps 78, 85, 92 and
    // 100%.
    showProgress(m_total + m_delaySteps);
    // The delay steps carry the count past the total, so they stop here and don't run the finish
    // callback again.
    if (m_loaded != m_total)
        return;
    // The callback may remove the layer, which must still exist for the CheckDelay call after it.
    const engine::Ref<Node> alive(this);
    if (m_onFinished)
        m_onFinished();
    CheckDelay();
}

void LoadingResourceLayer::CheckDelay()
{
    namespace act = engine::act;
    // A delay of 0 seconds ends here at once, right after the finish callback.
    if (m_delayStepsLeft < 1)
        return run(act::removeSelf());
    const auto step = [this] {
        --m_delayStepsLeft;
        AddProgress(1);
        // AddProgress returns early for a delay step, so the next step has to be started from
        // here.
        CheckDelay();
    };
    run(act::sequence(act::delay(1.0f / kDelayStepsPerSecond), act::call(step)));
}

} // namespace tools::ui

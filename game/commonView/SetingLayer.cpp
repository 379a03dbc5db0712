#include "game/commonView/SetingLayer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "game/app/Notifications.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

using namespace engine;
using namespace tools::ui;

namespace {

constexpr float kPopInScale = 0.7f;
/// The knob travels the switch's width less this.
constexpr float kKnobMargins = 30;

} // namespace

Ref<SetingLayer> SetingLayer::create(int percent, bool soundOff)
{
    Ref<SetingLayer> layer = makeRef<SetingLayer>();
    return layer->initWithMapType(percent, soundOff) ? layer : nullptr;
}

bool SetingLayer::initWithMapType(int percent, bool soundOff)
{
    addChild(tools::CreateGreyBgSprite());
    Panel* root = addCenteredLayout(*this, "module/SetingLayer_1.json", 1);
    auto* slider = childOf<Slider>(root, kSlider, "sliderNum");
    m_switch = childOf<Button>(root, kSwitch, "switch");
    m_knob = childOf(root, kKnob, "knob");
    m_statePicture = childOf<ImageView>(m_switch, kStatePicture, "statePicture");
    if (!slider || !m_knob || !m_statePicture)
        return false;
    root->setTag(kRoot);

    slider->setPercent(percent);
    slider->onChanged([](int volume) { post(app::notify::kChangeVoiceNum, volume); });
    m_switch->onTouch([this](TouchPhase phase) { SetVoiceCallBack(phase); });
    tools::ShowActionUI(root, kPopInScale);
    tools::CreateSwallowTouchEvent(this, [this](const Touch&) { return TouchBegan(); });

    if (soundOff)
        SetMute();
    return true;
}

void SetingLayer::SetVoiceCallBack(TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        SetMute();
}

void SetingLayer::SetMute()
{
    m_voiceOn = !m_voiceOn;
    const Vec2 travel(m_switch->width() - kKnobMargins, 0);
    m_knob->setPosition(m_knob->position() + (m_voiceOn ? -travel : travel));
    m_switch->setPictures(m_voiceOn ? "module/common/Xuanback.png" : "module/common/guabiback.png");
    // These two are named after what the next touch will do; they show the present state.
    m_statePicture->setPicture(m_voiceOn ? "module/sysset/off.png" : "module/sysset/ON.png");
    post(m_voiceOn ? app::notify::kOpenVoice : app::notify::kCloseVoice);
}

bool SetingLayer::TouchBegan()
{
    run(act::removeSelf());
    return true;
}

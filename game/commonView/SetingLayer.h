// The sound settings of lobby and table: a volume slider and an on/off switch. It only posts what the player does; the
// models keep the values. A touch beside the panel closes it. The running scene owns it.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class ImageView;
enum class TouchPhase;
} // namespace engine

class SetingLayer : public engine::Layer {
public:
    enum Tag { kRoot = 0, kSlider = 20, kSwitch = 2753, kKnob = 2754, kStatePicture = 47 };

    static engine::Ref<SetingLayer> create(int percent, bool soundOff);
    bool initWithMapType(int percent, bool soundOff);

    /// Flips the switch.
    void SetMute();

private:
    void SetVoiceCallBack(engine::TouchPhase phase);
    bool TouchBegan();

    bool m_voiceOn = true;
    engine::Button* m_switch = nullptr;
    engine::Node* m_knob = nullptr;
    engine::ImageView* m_statePicture = nullptr;
};

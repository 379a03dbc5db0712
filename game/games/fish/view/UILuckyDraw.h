// The four cards of a task's reward. As the draw, a light circles the cards until the player takes one, and then the
// server's answer turns them over. Made from a task's ranges, it only shows what can be won. A child of the menu layer.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Layer.h"
#include "game/games/fish/FishTypes.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace fish {

class UILuckyDraw : public engine::Layer {
public:
    enum Tag : int { kLayout = 555, kTitle = 13, kClose = 27, kTitleLights = 666, kHighlight = 333, kFace = 334 };
    static constexpr std::array kCardTags{15, 17, 19, 21};

    static engine::Ref<UILuckyDraw> create() { return engine::make<UILuckyDraw>(); }
    static engine::Ref<UILuckyDraw> create(const S_ShowTaskAwardData& award)
    {
        return engine::make<UILuckyDraw>(award);
    }
    ~UILuckyDraw() override;
    bool init();
    bool init(const S_ShowTaskAwardData& award);

    /// Turns the cards over, with the reward that was won on the one that the player took.
    void showTaskAward(S_GetTaskAwardData result);

private:
    bool addLayout();
    engine::Button* card(std::size_t index) const;
    void onTimer();
    bool moveHighlight(std::size_t index);
    void takeAward(std::size_t index);
    void startDrawSound();
    void endDrawSound();

    engine::Node* m_layout = nullptr;
    engine::Sprite* m_titleLights = nullptr;
    bool m_secondLightsNext = true;
    std::size_t m_highlighted = 0;
    std::optional<std::size_t> m_chosen;
    int m_drawSound = engine::Audio::kNoEffect;
    bool m_silencedTable = false; ///< this dialog switched voice-only mode on, and must switch it off
};

} // namespace fish

/*
 * Builds the guide in one pass: init makes the close button, checks that the player's seat and its
 * cannon panel exist, then hands addHint the position of each control, from which fixed offsets
 * place an arrow and a text. World positions serve here as the guide's own coordinates, so the
 * guide has to sit unmoved and unscaled at the scene's origin. Closing it records that it was seen
 * and then removes it.
 */
#include "game/games/fish/view/NoviceGuidLayer.h"

#include "engine/base/Settings.h"
#include "engine/scene/Sprite.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

/// Where an arrow and its text stand, from the control that they explain.
struct Hint {
    Vec2 arrowAt;
    float arrowTurn;
    bool arrowFlipped;
    Vec2 textAt;
    Vec2 textAnchor = kCenter;
};

constexpr Hint kMenuHint{{57, 0}, 120, false, {106, 5}, {0, 0.5}};
constexpr Hint kMessageHint{{-17, 56}, -60, true, {-77, 84}, {0.5, 0}};
constexpr Hint kCloseHint{{-62, -36}, -105, false, {-92, -66}, {1, 0.5}};
// Indexed by seat id. Seats 0 and 2 have a flipped arrow to the right of the portrait, seats 1 and
// 3 an unflipped one to the left.
constexpr Hint kPortraitHints[enCannonBack_ID_max] = {{{44, 37}, 0, true, {120, 84}},
                                                      {{-52, 17}, -10, false, {-100, 46}},
                                                      {{44, 37}, 0, true, {120, 84}},
                                                      {{-52, 17}, -10, false, {-165, 46}}};

void addHint(Node& guide, const Hint& hint, Vec2 control, const std::string& text)
{
    if (Sprite* arrow = place(guide, Sprite::create("tools/arrow.png", {0, 0, 64, 64}), control + hint.arrowAt)) {
        arrow->setRotation(hint.arrowTurn);
        arrow->setFlippedX(hint.arrowFlipped);
    }
    Label* label = place(guide, makeLabel(text, 20), control + hint.textAt);
    label->setAnchor(hint.textAnchor);
    // A long text gives way to the edges of the screen.
    constexpr float kMargin = 10;
    // Read after the anchor is set, since that moves the box. On a guide 960 wide, a box that
    // starts at -30 shifts by 10 + 30 = 40, and one that ends at 970 by -(970 + 10 - 960) = -20.
    const Rect box = label->bounds();
    const float shift = std::max(kMargin - box.x, 0.f) - std::max(box.right() + kMargin - guide.width(), 0.f);
    label->setPosition(label->position() + Vec2(shift, 0));
}

} // namespace

bool NoviceGuidLayer::init()
{
    Button* closeBtn = addChild(Button::create("hall/common/fanhui.png"), 0, kCloseTag);
    CHECK_PTR(closeBtn, false);
    closeBtn->setPosition(Vec2(width() - 20, height() - 20) - closeBtn->size().center());
    onClick(closeBtn, [this] { closeItemCallack(); });

    const UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR(uiLayer, false);
    const Seat_Player_Info* me = dataCenter().getMySeat();
    // The seat id has to pass here before it indexes kPortraitHints below.
    CHECK_PTR_AS("cannonBack", me && isSeat(me->seat_id) && uiLayer->child(UILayer::kCannonPanelTag + me->seat_id),
                 false);

    const S_Fish_String_Info& texts = dataCenter().GetStringInfo();
    const UIMenuLayer* menu = tableView().menuLayer();
    addHint(*this, kMenuHint, menu ? menu->getLeftPopBtnWorldPos() : Vec2(), texts.noviceGuideTip1);
    addHint(*this, kMessageHint, menu ? menu->getMsgBtnWorldPos() : Vec2(), texts.noviceGuideTip2);
    addHint(*this, kPortraitHints[me->seat_id], uiLayer->getNodeWorldPos(enUILayerNodeType_userButton, me->seat_id),
            texts.noviceGuideTip5);
    addHint(*this, kCloseHint, closeBtn->position(), texts.noviceGuideTip3);
    swallowTouches(*this);
    return true;
}

void NoviceGuidLayer::closeItemCallack()
{
    // Stored first, because removal may destroy the layer.
    settings().setBool(kSeenKey, true);
    removeFromParent();
}

} // namespace fish

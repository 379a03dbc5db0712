/*
 * Puts the table's chat on the screen: it opens the chat box, sets the unread mark, asks about
 * trumpets and runs the speech bubbles. A room line is traced from its user name to a seat and
 * from there to that seat's bubble, which is filled, shown and emptied again by a delayed action.
 * Boxes, layers and bubbles are looked up at each use, so a missing one just ends the step.
 */
#include "game/games/fish/module/message/Message_ViewManage.h"

#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/module/message/Fish_MsgManage.h"
#include "game/games/fish/module/message/UICheckBox.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/module/chat/ChatText.h"
#include "game/module/friends/FriendDialogs.h"
#include "game/tools/ui/ConfirmBox.h"
#include "game/tools/ui/RichTextUI.h"

namespace fish {

using namespace engine;

namespace {

constexpr int kChatBoxZ = 45;

constexpr float kBubbleSeconds = 2;
constexpr Size kBubbleMargins{24, 8};
constexpr float kBubbleTail = 15;
constexpr float kBubbleFontSize = 25;
constexpr int kBubbleTextZ = 45;
constexpr Color kBubbleInk{255, 255, 204};

// Gives null when the table has no view manager or no UI layer, and callers then show nothing. The
// view manager is tested before tableView() is used.
Node* bubbleOf(enCannonBack_ID seat)
{
    const UILayer* uiLayer = g_fish.getViewMgr() ? tableView().uiLayer() : nullptr;
    if (!uiLayer)
        return nullptr;
    Node* _paopao = uiLayer->getTalkPaoPao(seat);
    CHECK_PTR(_paopao, nullptr);
    return _paopao;
}

/// The seats across the table are shown upside down.
bool isAcrossTheTable(enCannonBack_ID seat)
{
    const Seat_Player_Info* mine = dataCenter().getMySeat();
    // Compares the two sides of the table: with the player at the top, a bottom seat is across and
    // another top seat is not. Without a valid seat of the player's own, no seat counts as across.
    return mine && isSeat(mine->seat_id) && isTopSeat(mine->seat_id) != isTopSeat(seat);
}

} // namespace

UICheckBox* Message_ViewManage::chatBox()
{
    return social::openDialog<UICheckBox>();
}

void Message_ViewManage::OpenChatBox(const social::S_ClientFriendStaticData* privateTo)
{
    // A box that is already open keeps its tab and its addressee, whatever friend is passed.
    if (!chatBox())
        SceneViewManage::addDialog(privateTo ? UICheckBox::createWithInfo(*privateTo) : UICheckBox::create(), "chatBox",
                                   kChatBoxZ, UICheckBox::kTag);
}

void Message_ViewManage::markUnread(bool unread)
{
    if (UIMenuLayer* menu = tableView().menuLayer())
        menu->SetHaveMsgVisible(unread);
}

void Message_ViewManage::offerTrumpets(std::function<void()> onYes)
{
    const std::string& question = dataCenter().GetStringInfo().sonaShortageTips;
    SceneViewManage::addDialog(tools::ui::ConfirmBox::create(question, std::move(onYes)), "pBox", scene_z::kBox);
}

void Message_ViewManage::AddPaopaoMessage(const MsgInfo& line)
{
    const Seat_Player_Info* speaker = dataCenter().getSeatPlayerInfo(line.m_userName);
    // A speaker who is not at a seat gets no bubble; the line itself has been filed before this.
    if (speaker && isSeat(speaker->seat_id))
        ShowPaopaoMessage(speaker->seat_id, line);
}

void Message_ViewManage::ShowPaopaoMessage(enCannonBack_ID seat, const MsgInfo& line)
{
    Node* bubble = bubbleOf(seat);
    if (!bubble)
        return;

    RichTextUI* text = bubble->addChild(RichTextUI::create(), kBubbleTextZ, kBubbleTextTag);
    text->setAnchor(kCenter);
    // The margins are totals for both sides: a bubble of 200 by 80 leaves 176 by 72 for the text,
    // which being centred keeps 12 free left and right and 4 above and below.
    text->setSize({bubble->width() - kBubbleMargins.width, bubble->height() - kBubbleMargins.height});
    text->setPosition(bubble->size().center());
    // Half a turn makes the text readable in a bubble that is itself upside down. The shift of 15
    // is along the bubble's own y axis and makes room for its tail.
    if (isAcrossTheTable(seat)) {
        text->setRotation(180);
        text->setPosition(text->position() + Vec2(0, kBubbleTail));
    }
    text->setTouchEnabled(false); // a touch on a bubble still aims the cannon
    text->setKeepWordsWhole(true);
    social::appendWithFaces(*text, line.m_content, messageData().m_vecEmoji, kBubbleInk, kBubbleFontSize);

    bubble->setVisible(true);
    // Keeps the seat and not the bubble, which is looked up again when the time is over. With
    // lines at 0 and 1.5 seconds, the first action clears both at 2 seconds.
    bubble->run(act::sequence(act::delay(kBubbleSeconds), act::call([seat] { ShowPaopaoMessageEnd(seat); })));
}

void Message_ViewManage::ShowPaopaoMessageEnd(enCannonBack_ID seat)
{
    if (Node* bubble = bubbleOf(seat)) {
        bubble->setVisible(false);
        // Removes whatever is in the bubble, so nothing permanent may be added to it as a child.
        bubble->removeAllChildren();
    }
}

} // namespace fish

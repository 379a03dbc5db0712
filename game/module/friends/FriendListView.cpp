/*
 * Shows the friends as rows, built from two copies that the view keeps: the records and the
 * server's states. addDialog finds the list and the hint and has to succeed before an update,
 * which uses them unchecked. An update replaces the copies, and initView then throws the old rows
 * away and builds new ones for friends found in both. A row's tag is kFirstRowTag plus the
 * friend's place in m_vecFriends, by which setHaveDonateGold finds it again.
 */
#include "game/module/friends/FriendListView.h"

#include "engine/ui/LayoutReader.h"
#include "game/app/App.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

namespace social {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr int kRowPlateTag = 2781;
// Of the first friend's buttons; like the rows' tags, they count up.
constexpr int kChatTag = 187;
constexpr int kHeadTag = 188;
constexpr int kGiftTag = 190;
constexpr Color kStatusColors[] = {{214, 222, 235}, {169, 220, 255}, {140, 255, 110}};

void disableGift(const Node* row)
{
    if (auto* gift = namedIn<Button>(row, "sendCoinButton")) {
        gift->setEnabled(false);
        tools::ButtonShaderGray(gift);
    }
}

} // namespace

bool FriendListView::addDialog()
{
    Panel* root = addCenteredLayout(*this, "module/FriendList.json", 1);
    m_list = namedIn(root, "friendsListView");
    m_noFriendsHint = namedIn(root, "noFriendsHint");
    if (!m_list || !m_noFriendsHint)
        return false;
    onClick(namedIn<Button>(root, "closeButton"), [this] { menuCloseCallback(); });
    initView();
    return true;
}

void FriendListView::updateFriendsList(const Friends& friends, const FriendStates& states)
{
    // Stored first, since the call below rebuilds the rows from them. That call also sets the hint
    // by the records alone, which is then overruled: with two states and no records yet, the hint
    // is hidden.
    m_vecFriendsDynamic = states;
    updateFriendsList(friends);
    // The records of the friends that the states name may still be on their way.
    m_noFriendsHint->setVisible(states.empty());
}

void FriendListView::updateFriendsList(const Friends& friends)
{
    m_vecFriends = friends;
    m_noFriendsHint->setVisible(friends.empty());
    initView();
}

void FriendListView::setHaveDonateGold(const std::string& userName)
{
    // findUser points into the vector, so the difference from its start is the index: 2 for the
    // third friend.
    if (const S_ClientFriendStaticData* record = findUser(m_vecFriends, userName))
        disableGift(m_list->child(kFirstRowTag + static_cast<int>(record - m_vecFriends.data())));
}

void FriendListView::initView()
{
    m_list->removeAllChildren();
    int position = 0;
    for (const S_ClientFriendStaticData& record : m_vecFriends) {
        if (const S_FriendDynamicData* state = findUser(m_vecFriendsDynamic, record.m_userName))
            m_list->addChild(makeRow(record, *state, position), 0, kFirstRowTag + position);
        // Counted even without a row, so that tags match places in the vector: if the second of
        // three has no state, the rows are at 0 and 2.
        ++position;
    }
}

Ref<Node> FriendListView::makeRow(const S_ClientFriendStaticData& record, const S_FriendDynamicData& state,
                                  int position)
{
    const Ref<Panel> row = loadLayout("module/FriendListItem.json");
    auto* name = namedIn<Label>(row.get(), "playerNameLabel");
    auto* status = namedIn<Label>(row.get(), "stateLabel");
    auto* head = namedIn<Button>(row.get(), "iconButton");
    auto* chat = namedIn<Button>(row.get(), "chatButton");
    auto* gift = namedIn<Button>(row.get(), "sendCoinButton");
    if (!name || !status || !head || !chat || !gift)
        return nullptr;
    chat->setTag(kChatTag + position);
    head->setTag(kHeadTag + position);
    gift->setTag(kGiftTag + position);

    name->setText(record.m_nickName);
    if (const app::S_Icon_Info* icon = app::globalData().getIconInfo(record.m_portraitId))
        head->setPictures(icon->icon_path);
    // The status indexes both the texts and the colours. With one out of range the row keeps what
    // the layout gave it.
    if (state.m_status >= kOffline && state.m_status <= kInGame) {
        status->setText(m_statusTexts[state.m_status]);
        status->setColor(kStatusColors[state.m_status]);
    }
    if (state.m_status == kOffline) {
        chat->setVisible(false);
        tools::ButtonShaderGray(head);
        tools::ButtonShaderGray(childOf<Button>(row.get(), kRowPlateTag, "plate"));
    }
    if (state.m_flag != 0)
        disableGift(row.get());

    // Each handler copies the record, because `record` refers into m_vecFriends, which an update
    // replaces.
    onClick(head, [this, record] { iconBtnCallBack(record); });
    onClick(chat, [this, record] { chatBtnCallBack(record); });
    onClick(gift, [this, record] { donateGoldBtnCallBack(record); });
    return row;
}

} // namespace social

// The three panels that open above the input line: faces, ready-made phrases, and the friends who are online.
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"
#include "game/module/chat/ChatBox.h"
#include "game/module/chat/ChatText.h"
#include "game/module/friends/FriendBook.h"
#include "game/tools/ui/ViewKit.h"

namespace social {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr int kFacePages = 2;
constexpr int kFacesPerPage = 20;
// Ids run on without a break from here: two pages of twenty faces give 1001 to 1040.
constexpr int kFirstFaceId = 1001;
constexpr int kPageDotTag = 100;
constexpr int kFirstPageMarkTag = 200;

constexpr int kPhraseRows = 5;
constexpr int kFirstPhraseId = 2001;

/// The buttons of both pages have the names of the first page's, and the delete button follows them.
Button* buttonOfPage(const Node* page, int position)
{
    // Position 0 gives "Button1001"; position 20, one past the faces, gives "Button1021", the
    // delete button.
    return namedIn<Button>(page, ("Button" + std::to_string(kFirstFaceId + position)).c_str());
}

} // namespace

bool ChatBox::initFacePanel()
{
    m_facePanel = childOf(m_dialog, kFacePanel, "facePanel");
    auto* pages = namedIn<PageView>(m_facePanel, "PageView");
    if (!pages)
        return false;

    const EmojiList& faces = m_store->m_vecEmoji;
    for (int pageIndex = 0; pageIndex < kFacePages; ++pageIndex) {
        // Loaded anew for each page, so both pages have buttons of the same names, and the tags
        // set below tell them apart.
        const Ref<Panel> page = loadLayout("FriendsChat/emoji/EmojiPage.json");
        CHECK_PTR(page, false);
        for (int i = 0; i < kFacesPerPage; ++i) {
            Button* button = buttonOfPage(page.get(), i);
            // The place among the faces of both pages: the fourth button of the second page is 1 *
            // 20 + 3 = 23, with the id 1024.
            const int position = pageIndex * kFacesPerPage + i;
            if (!button)
                continue;
            button->setTag(kFirstFaceId + position);
            // A button past the end of the list is hidden, and the size test comes first so that
            // faces[position] is not read out of range. The picture is found by position but the
            // click sends an id, so the configured faces must stand in id order from 1001 without
            // gaps.
            button->setVisible(position < std::ssize(faces) && button->setPictures(faces[position].m_path));
            onClick(button, [this, position] { faceItemCallBack(kFirstFaceId + position); });
        }
        onClick(buttonOfPage(page.get(), kFacesPerPage), [this] { backSpaceItemCallBack(); });
        pages->addPage(page);
        // A mouse swipes less readily than a finger.
        onClick(childOf<Widget>(pages, kFirstPageMarkTag + pageIndex, "pageMark"),
                [pages, pageIndex] { pages->scrollToPage(pageIndex); });
    }
    pages->onPageTurned([pages](int index) { pageViewCallback(*pages, index); });
    return true;
}

void ChatBox::pageViewCallback(const Node& pages, int index)
{
    Node* dot = childOf(&pages, kPageDotTag, "pageDot");
    if (const Node* mark = pages.child(kFirstPageMarkTag + index); dot && mark)
        dot->setPosition(mark->position());
}

bool ChatBox::initPhrasePanel()
{
    m_phrasePanel = childOf(m_dialog, kPhrasePanel, "phrasePanel");
    Node* list = namedIn(m_phrasePanel, "ListView");
    if (!list)
        return false;

    for (int id = kFirstPhraseId; id < kFirstPhraseId + kPhraseRows; ++id) {
        // Stays empty when no phrase has this id, and the row is then added with a blank label.
        // Among phrases with the same id the last one wins.
        std::string content;
        for (const S_Comm_Language& phrase : m_store->m_vecCommLanguage)
            if (phrase.m_id == id)
                content = phrase.m_content;

        const Node* row = list->addChild(loadLayout("FriendsChat/emoji/CommItem.json"));
        auto* button = namedIn<Button>(row, "choseButton");
        auto* label = namedIn<Label>(row, "Label");
        if (!button || !label)
            return false;
        label->setText(content);
        button->setTag(id);
        onClick(button, [this, content] { commLanguageItemCallBack(content); });
    }
    return true;
}

// Builds rows only while the list is empty, so opening it again shows those already there.
void ChatBox::openFriendsListCallback()
{
    showPicker(m_friendPicker);
    Node* list = namedIn(m_friendPicker, "ListView");
    if (!list || !list->children().empty())
        return;

    int tag = kFirstPickerRowTag - 1;
    for (const S_ClientFriendStaticData& record : m_friends->friends()) {
        // Counts offline friends too, before they are skipped, so a tag gives the friend's place
        // in the book: with the second of three offline, the rows get kFirstPickerRowTag and
        // kFirstPickerRowTag + 2.
        ++tag;
        if (record.m_status == kOffline)
            continue;
        Panel* row = list->addChild(loadLayout("FriendsChat/FriendListItemPrivateChat.json"), 0, tag);
        if (auto* label = namedIn<Label>(row, "nicknameLabel"))
            label->setText(record.m_nickName);
        onClick(row, [this, userName = record.m_userName] { friendsListItemCallback(userName); });
    }
    if (Node* hint = namedIn(m_friendPicker, "nobodyHint"))
        hint->setVisible(list->children().empty());
}

// Passing nullptr matches no panel and so hides all three. The panels are used unchecked and must
// exist before the first call.
void ChatBox::showPicker(const Node* picker)
{
    for (Node* panel : {m_facePanel, m_phrasePanel, m_friendPicker})
        panel->setVisible(panel == picker);
}

void ChatBox::onTouchBegan(const Touch& touch)
{
    for (Node* panel : {m_facePanel, m_phrasePanel, m_friendPicker})
        if (!panel->containsWorldPoint(touch.position))
            panel->setVisible(false);
}

void ChatBox::faceItemCallBack(int faceId)
{
    // An id that the store does not list adds nothing. A listed one goes to the end of the line,
    // 1003 as "<e>1003".
    for (const Emoji& face : m_store->m_vecEmoji)
        if (face.m_id == faceId)
            m_input->setText(m_input->text() + faceToken(faceId));
}

void ChatBox::backSpaceItemCallBack()
{
    std::string text = m_input->text();
    eraseLast(text, m_store->m_vecEmoji);
    m_input->setText(text);
}

void ChatBox::commLanguageItemCallBack(const std::string& phrase)
{
    // Overwrites what the player has typed, an address included, before sending.
    m_input->setText(phrase);
    sendButtonCallBack();
}

void ChatBox::friendsListItemCallback(const std::string& userName)
{
    setChatUser(userName);
    showPicker(nullptr);
}

} // namespace social

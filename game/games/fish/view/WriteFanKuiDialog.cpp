/*
 * Shows the conversation of one opinion and a box for adding to it. Init builds the text box and
 * the rich text view, then reloadRecord fills the view from the data proxy by m_opinionId. A
 * commit only posts the id and the text; the outcome comes back as the kAppendFanKuiSuccess
 * notification. Closing informs the parent dialog before this one removes itself.
 */
#include "game/games/fish/view/WriteFanKuiDialog.h"

#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FanKuiDialog.h"
#include "game/games/fish/view/FanKuiParts.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/tools/ui/RichTextUI.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr int kCustomerService = 1;
constexpr int kItemTag = 1;
constexpr float kFontSize = 30;
/// Keeps the later lines of a message clear of its date.
constexpr int kContentIndent = 166;
constexpr int kTextBoxZ = 10;

Ref<RichItemText> captionItem(const std::string& text)
{
    Ref<RichItemText> item = RichItemText::create(kItemTag, fankui::kCaptionColor, 255, text, kFontSize);
    item->m_outlineColor = {150, 80, 10}; // the sheet is nearly as light as the text
    item->m_outlineSize = 1;
    return item;
}

} // namespace

bool WriteFanKuiDialog::init(int opinionId)
{
    m_opinionId = opinionId;
    Panel* root = addCenteredLayout(*this, "module/WriteFanKuiDialog.json");
    const Node* textFrame = childOf(root, kTextFrame, "writeBg");
    Node* frame = childOf(root, kConversationFrame, "contextBg");
    if (!textFrame || !frame || !bindButton(root, kClose, "closeBtn", [this] { click_close(); }) ||
        !bindButton(root, kCommit, "commitBtn", [this] { click_commit(); }))
        return false;
    root->setTag(kRoot);

    m_textBox =
        root->addChild(fankui::makeTextBox(*textFrame, 10, "dialog/common/box02.9.png", {}), kTextBoxZ, kTextBox);
    if (!m_textBox)
        return false;

    m_conversation = frame->addChild(RichTextUI::create(), 0, kConversation);
    // Leaves a margin of 8 at the left and right and 5 at the top and bottom, as the view is
    // centred in its frame.
    m_conversation->setSize({frame->width() - 16, frame->height() - 10});
    m_conversation->setAnchor(kCenter);
    m_conversation->setPosition(frame->size().center());
    m_conversation->setKeepWordsWhole(true);

    // Needs m_opinionId, the text box and the conversation view, so it can't move further up.
    reloadRecord();
    observe(notify::kAppendFanKuiSuccess, [this] { AppendFanKuiSuccess(); });
    return true;
}

// Rebuilds the whole conversation, so it can be called again without doubling entries. It also
// empties the text box, so a call while the player is typing would lose the text.
void WriteFanKuiDialog::reloadRecord()
{
    m_conversation->clearAll();
    m_textBox->setString({});
    const S_Fish_String_Info& texts = dataProxy().getFishStringInfo();
    // A named copy, which keeps the records alive while the loop refers to them.
    FanKuiRecords opinions = dataProxy().getFanKuiRecordData();
    for (const UI_Data_FanKuiRecord& record : opinions[m_opinionId]) {
        const std::optional<std::string> date = fankui::dateOf(record.timestamp);
        // A record whose timestamp gives no date is left out entirely, its content included.
        if (!date)
            continue;
        m_conversation->insertElement(captionItem(*date + " "));
        m_conversation->insertElement(captionItem(record.whoType == kCustomerService ? texts.service : texts.problem));
        // The content follows the date and caption without a line break; the one after it
        // separates this record from the next.
        m_conversation->insertParagraphs(
            *RichItemText::create(kItemTag, kBlack, 255, record.content, kFontSize, kContentIndent, false));
        m_conversation->insertNewLine();
    }
}

void WriteFanKuiDialog::click_commit() const
{
    // The text goes out as typed, even when empty, and the dialog stays open with the text still
    // in the box.
    post(notify::kAppendFanKui, {m_opinionId, m_textBox->getString()});
}

void WriteFanKuiDialog::click_close()
{
    // Another kind of parent, or none, is simply not told, and the dialog closes all the same.
    if (auto* window = dynamic_cast<FanKuiDialog*>(parent()))
        window->WriteBack();
    run(act::removeSelf());
}

} // namespace fish

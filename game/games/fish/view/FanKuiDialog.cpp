/*
 * Builds the feedback window from a layout, switches between its two pages and turns the stored
 * history into rows. Setup finds the panels first, because the button callbacks and both pages
 * work through those pointers. A commit only posts the type and the text; the box is emptied
 * later, when the success notification arrives. The history is read from the data proxy each time
 * its page is opened. Opening a row puts a conversation over the window and hides the window's
 * root until WriteBack shows it again.
 */
#include "game/games/fish/view/FanKuiDialog.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "game/commonView/ScreenKit.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FanKuiParts.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/WriteFanKuiDialog.h"
#include "game/tools/Format.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/Utf8.h"
#include "game/tools/ui/MenuItemLinkFont.h"
#include "game/tools/ui/ViewKit.h"

#include <algorithm>

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

// The name finds the button in the layout; the two pictures are its plain and its chosen look.
struct TypeButton {
    const char* name;
    const char* picture;
    const char* highlighted;
};

/// By report type.
constexpr TypeButton kTypeButtons[] = {
    {"bugBtn", "module/fankui/bug1.png", "module/fankui/bug2.png"},
    {"rechargeBtn", "module/fankui/chongzhi.png", "module/fankui/chongzhi1.png"},
    {"exchangeBtn", "module/fankui/duihuan1.png", "module/fankui/duihuan2.png"},
    {"suggestBtn", "module/fankui/jianyi.png", "module/fankui/jianyi2.png"},
    {"otherBtn", "module/fankui/qita.png", "module/fankui/qita2.png"},
};
// A type is its index in the table, and that number is also added to the first tags: buttons take
// 200 to 204, check boxes 121 to 125. A tenth type would give a check box 130, the tag of the
// commit button.
constexpr int kTypeCount = std::ssize(kTypeButtons);

constexpr float kPopInScale = 0.8f;
constexpr int kRootZ = 3;
constexpr int kTextBoxZ = 20;
// This one and kRootZ order the children of the dialog, so a conversation lies above the window.
// kTextBoxZ counts within the report panel.
constexpr int kConversationZ = 30;

constexpr float kRowFontSize = 32;
constexpr float kDateX = 528;
constexpr int kSummaryBytes = 16;
constexpr Color kAwardColor{255, 218, 1};
constexpr Color kCountColor{255, 0, 0};

/// The start of a report, on one line.
std::string summaryOf(std::string text)
{
    // The test counts bytes, not letters: six letters of three bytes each make 18 and are already
    // too long, while a text of exactly 16 bytes stays whole.
    if (text.size() > kSummaryBytes)
        text = tools::Utf8_subStr(text, 0, kSummaryBytes) + "...";
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

/// What the replies gave the player; phone cards go before gold. Empty when they gave nothing.
std::string awardOf(const std::vector<UI_Data_FanKuiRecord>& records)
{
    // The sums run over all records of one report. If there are phone cards, gold is left out of
    // the text: 5 cards and 1000 gold name only the cards.
    std::int64_t phoneCards = 0;
    std::int64_t gold = 0;
    for (const UI_Data_FanKuiRecord& record : records) {
        phoneCards += record.awardPhoneCard;
        gold += record.awardCoins;
    }
    const S_Fish_String_Info& texts = dataProxy().getFishStringInfo();
    if (phoneCards > 0)
        return tools::formatText(texts.fankuiAwardPhoneCard, phoneCards);
    return gold > 0 ? tools::formatText(texts.fankuiAwardCoins, gold) : "";
}

Label& addRowLabel(Node& row, float x, std::string_view text, Color color)
{
    Label* label = place(row, makeLabel(text, kRowFontSize, color), {x, 0});
    // With the anchor at zero, x is the label's left edge, so a row can be laid out by starting
    // each part at the right end of the one before.
    label->setAnchor({});
    return *label;
}

} // namespace

bool FanKuiDialog::init()
{
    CHECK_PTR_AS("greySprite", addChild(tools::CreateGreyBgSprite()), false);
    m_root = addCenteredLayout(*this, "module/UIFanKuiDialog.json", kRootZ);
    m_reportPanel = childOf(m_root, kReportPanel, "fankuiPanel");
    m_recordPanel = childOf(m_root, kRecordPanel, "recordPanel");
    m_recordList = childOf<ListView>(m_recordPanel, kRecordList, "recordList");
    if (!m_recordList || !initReportPage() || !bindButton(m_root, kClose, "closeBtn", [this] { click_close(); }) ||
        !bindButton(m_root, kReportTab, "fankuiBtn", [this] { click_ChangeTag(kReportTab); }) ||
        !bindButton(m_root, kRecordTab, "recordBtn", [this] { click_ChangeTag(kRecordTab); }))
        return false;
    m_root->setTag(kRoot);

    // m_currentTab starts at 0, which is no tab, so this first call is not taken for a repeated
    // one. It needs the tab buttons bound above.
    showContent(kReportTab);
    observe(notify::kNewFanKuiSuccess, [this] { NewFanKuiSuccess(); });
    swallowTouches(*this);
    tools::ShowActionUI(m_root, kPopInScale);
    return true;
}

bool FanKuiDialog::initReportPage()
{
    for (int type = 0; type < kTypeCount; ++type) {
        const auto choose = [this, type] { click_ChangeFankuiType(type); };
        if (!bindButton(m_reportPanel, kFirstTypeButton + type, kTypeButtons[type].name, choose))
            return false;
    }
    // This has to follow the loop, since it looks the buttons up by their tags and uses them
    // without a check.
    click_ChangeFankuiType(0);

    const Node* frame = childOf(m_reportPanel, kTextFrame, "contextBg");
    if (!frame)
        return false;
    const std::string& placeholder = dataProxy().getFishStringInfo().suggestDes;
    m_textBox = m_reportPanel->addChild(fankui::makeTextBox(*frame, 20, "module/common/box02.9.png", placeholder),
                                        kTextBoxZ, kTextBox);
    return m_textBox && bindButton(m_reportPanel, kCommit, "commitBtn", [this] { click_Commit(); });
}

void FanKuiDialog::click_close()
{
    run(act::removeSelf());
}

void FanKuiDialog::showContent(int tab)
{
    // Pressing the open tab again does nothing, so the history is not reloaded by it. If the tab
    // can't be selected, the old page stays.
    if (tab == m_currentTab || !screen_kit::selectTab(m_root, m_currentTab, tab, "newBtn"))
        return;
    m_currentTab = tab;
    m_reportPanel->setVisible(tab == kReportTab);
    m_recordPanel->setVisible(tab == kRecordTab);
    if (tab == kRecordTab)
        reloadRecord();
}

void FanKuiDialog::click_ChangeFankuiType(int type)
{
    const auto buttonOf = [this](int of) { return m_reportPanel->child<Button>(kFirstTypeButton + of); };
    // The plain picture must be set first. When the chosen type is pressed again both calls reach
    // the same button, and the last one leaves it highlighted.
    buttonOf(m_highlightedType)->setPictures(kTypeButtons[m_highlightedType].picture);
    m_highlightedType = type;
    buttonOf(type)->setPictures(kTypeButtons[type].highlighted);
}

// A ticked check box goes before the highlighted button, and the lowest type wins if several are
// ticked. Without such boxes the highlighted type counts.
int FanKuiDialog::reportType() const
{
    for (int type = 0; type < kTypeCount; ++type) {
        const auto* box = m_reportPanel->child<CheckBox>(kFirstTypeBox + type);
        if (box && box->isSelected())
            return type;
    }
    return m_highlightedType;
}

void FanKuiDialog::click_Commit() const
{
    post(notify::kWriteNewFanKui, {reportType(), m_textBox->getString()});
}

void FanKuiDialog::reloadFanKui(bool clear)
{
    // Only the text goes; the chosen type stays for the next report.
    if (clear)
        m_textBox->setString({});
}

void FanKuiDialog::reloadRecord()
{
    m_recordList->removeAllChildren();
    for (const auto& [opinionId, records] : dataProxy().getFanKuiRecordData()) {
        if (!records.empty())
            addRecordRow(opinionId, records);
    }
    // The hint depends on the rows really made, not on the data, because addRecordRow refuses a
    // report whose date can't be read.
    if (Node* hint = m_recordPanel->find("noRecords"))
        hint->setVisible(m_recordList->children().empty());
}

void FanKuiDialog::addRecordRow(int opinionId, const std::vector<UI_Data_FanKuiRecord>& records)
{
    // The list must not be empty: its first record is the report itself, and the reply count below
    // is the size less one.
    const std::optional<std::string> date = fankui::dateOf(records.front().timestamp);
    if (!date)
        return;
    Panel* row = m_recordList->addChild(loadLayout("module/FanKuiRow.json"));
    CHECK_PTR(row);
    Node* line = namedIn(row, "line");
    if (!line)
        return;
    const S_Fish_String_Info& texts = dataProxy().getFishStringInfo();

    const auto open = [this, opinionId](MenuItem&) { click_menuProblem(opinionId); };
    const Ref<MenuItemLinkFont> link = MenuItemLinkFont::create(summaryOf(records.front().content), open);
    link->drawLine(0.5f, kWhite);
    link->setAnchor({});
    // The caption's width fixes where the link starts: a caption 80 wide puts it at 82.
    place(*line, link, {addRowLabel(*line, 0, texts.problem, fankui::kCaptionColor).width() + 2, 0});

    // Wide letters and a large award must not run into the date.
    const std::string award = awardOf(records);
    constexpr float kGap = 10;
    constexpr float kLeastAwardRoom = 150;
    // With the link at 82 and an award to show, 528 - 10 - 82 - 150 leaves 286, so a link 572 wide
    // is halved. A short link is not enlarged, and the least width of 1 avoids a division by zero.
    const float linkRoom = kDateX - kGap - link->position().x - (award.empty() ? 0 : kLeastAwardRoom);
    link->setScale(std::min(1.0f, linkRoom / std::max(link->width(), 1.0f)));
    // Read after the scaling, so that the award follows the shrunken link. In the example it
    // starts at 372 and may be 146 wide.
    const float awardX = link->bounds().right() + 4;
    addRowLabel(*line, awardX, award, kAwardColor).setMaxWidth(kDateX - kGap - awardX);

    float x = addRowLabel(*line, kDateX, *date, fankui::kCaptionColor).bounds().right() + kGap;
    x = addRowLabel(*line, x, texts.gong, kWhite).bounds().right() + 2;
    // Three records are one report and two replies, so the row shows 2.
    Label& count = addRowLabel(*line, x, std::to_string(records.size() - 1), kCountColor);
    count.setOutline(kWhite, 2); // red alone is lost on the deep blue
    addRowLabel(*line, count.bounds().right() + 2, texts.replynum, kWhite);
}

void FanKuiDialog::click_menuProblem(int opinionId)
{
    // The window is hidden only once the conversation is in place; otherwise the player would be
    // left with neither.
    if (addChild(WriteFanKuiDialog::create(opinionId), kConversationZ))
        m_root->setVisible(false);
}

} // namespace fish

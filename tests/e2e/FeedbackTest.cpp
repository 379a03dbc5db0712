// The feedback window and its conversations, at a table of the stand-in.
#include "engine/ui/CheckBox.h"
#include "game/games/fish/view/FanKuiDialog.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/games/fish/view/WriteFanKuiDialog.h"
#include "game/tools/ui/InputBoxLines.h"
#include "game/tools/ui/RichTextUI.h"
#include "protoc/GameOpinion.pb.h"
#include "tests/e2e/harness/JoinedText.h"
#include "tests/e2e/harness/TableTest.h"

#include <unistd.h>

namespace e2e {
namespace {

using namespace com_protocol;
using testing::ContainsRegex;
using testing::HasSubstr;

class FeedbackTest : public TableTest {
protected:
    // Sits down first, so a test calls this once and reopens nothing through it.
    void openFeedback()
    {
        sitDown();
        tapMenu(fish::UIMenuLayer::kFeedback);
        runFor(0.5f);
    }
    // Leaves any box that follows open. A caller that goes on has to confirm it with tapOk.
    void send(std::string_view text)
    {
        tap(shown<InputBoxLines>());
        type(text);
        tapText("Send");
    }
    static std::string conversation() { return joinedText(*shown<RichTextUI>()); }
    // Builds the notice from protobuf's text format. The award belongs to the whole reply and the
    // timestamp is fixed.
    void pushReply(int opinionId, int awardType, int awardCount)
    {
        push(room_msg::OpinionReplyNotify,
             message<CsReplyOpinionNotify>(
                 "opinion_id: " + std::to_string(opinionId) + " award_type: " + std::to_string(awardType) +
                 " award_count: " + std::to_string(awardCount) +
                 " reply { user_type: 1 timestamp: 1700000000 content: 'For your trouble' }"));
    }
};

TEST_F(FeedbackTest, TheReplyCanBeReadAndAnsweredAfterARestart)
{
    // The game runs once in a process, so the first run has one of its own. It shares the data folders.
    const auto firstRun = [this] {
        openFeedback();
        send("More turtles, please!\n海龟");
        EXPECT_EQ(boxText(), tableTexts().commitNewProblemOK);
        // _exit runs no destructors and no exit handlers, so the game has to be shut down properly
        // before it.
        shutDown();
        // A failed expectation in the child would be lost to the parent. The exit status carries
        // it: 0 when there was none.
        _exit(HasFailure());
    };
    // The fast style forks at this point, so the child works with the folders this fixture has
    // already set up. The threadsafe style would start the test again from its beginning in a new
    // process.
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    openFeedback();
    tapText("My messages");
    // The list shows the first 16 bytes of a longer text, followed by dots.
    tapText("More turtles, pl...");
    EXPECT_FALSE(showsText("My messages"));
    // The typed line break does not appear in the joined text, so the two lines meet directly.
    EXPECT_THAT(conversation(),
                ContainsRegex("^20..-..-.. You: More turtles, please!海龟20.* Support: .*automatic reply"));

    send("And seahorses.");
    tapOk();
    EXPECT_THAT(conversation(), HasSubstr("You: And seahorses."));
    EXPECT_EQ(shown<InputBoxLines>()->getString(), "");
    screenshot("feedback-conversation");

    // The server has not forgotten which ids it gave out.
    tap("closeConversation");
    tapText("New message");
    send("Another matter");
    tapOk();
    // Three texts were sent after all, but the answer belongs to the first report and adds no
    // record of its own.
    EXPECT_EQ(fish::dataCenter().getFanKuiRecordData().size(), 2u);
}

TEST_F(FeedbackTest, TheHighlightedButtonGivesTheTypeAndAnEmptyTextIsNotSent)
{
    openFeedback();
    screenshot("feedback-new");
    tapText("Send");
    // Without text the button sends no request at all.
    EXPECT_EQ(requestCount(room_msg::NewOpinionReq), 0);

    tap("ideaType");
    send("A lighthouse");
    const auto request = lastRequest<UploadNewOpinionReq>(room_msg::NewOpinionReq);
    // The type follows from the button tapped above, without any check boxes in the layout.
    EXPECT_EQ(request.opinion_type(), 3u);
    EXPECT_EQ(request.opinion_content(), "A lighthouse");
    tapOk();
    EXPECT_EQ(shown<InputBoxLines>()->getString(), "");

    tap(engine::Vec2(60, 300));
    EXPECT_EQ(requestCount(room_msg::ShootBulletReq), 0) << "a touch beside the window must not fire";
    tap("closeFeedback");
    EXPECT_FALSE(shown<fish::FanKuiDialog>());
}

TEST_F(FeedbackTest, InALayoutWithCheckBoxesTheFirstSelectedOneGivesTheType)
{
    using Dialog = fish::FanKuiDialog;
    openFeedback();
    engine::Node* page = tagged({fish::scene_tag::kFanKuiDialog, Dialog::kRoot, Dialog::kReportPanel});
    // The boxes are added in the order 4, 2, 1, and the one for type 1 stays unselected. The
    // expected 2 is thus the lowest selected type: neither the first box added nor the 3 that the
    // highlighted button would give.
    for (const int type : {4, 2, 1})
        page->addChild(engine::CheckBox::create("ui/check_off.png", "ui/check_on.png"), 0, Dialog::kFirstTypeBox + type)
            ->setSelected(type != 1);
    tap("ideaType");
    send("My prize has not come");
    EXPECT_EQ(lastRequest<UploadNewOpinionReq>(room_msg::NewOpinionReq).opinion_type(), 2u);
}

TEST_F(FeedbackTest, TheHistorySummarisesEachReport)
{
    openFeedback();
    // The cases around the limit of 16 bytes: exactly 16 stays whole, and 17 is cut to 16. Of the
    // seven Chinese characters, three bytes each, six are kept, since the sixth spans the limit
    // and is not split.
    for (const char* text : {"Exactly 16 bytes", "我的金币不见了", "WWWWWWWWWWWWWWWWW"}) {
        send(text);
        tapOk();
    }
    // Awards of one kind add up, so 200 and 300 show as 500. For the third report the gold is
    // followed by another kind of award, and the later kind replaces it.
    pushReply(1, 1, 200);
    pushReply(1, 1, 300);
    pushReply(3, 1, 999);
    pushReply(3, 3, 2);
    tapText("My messages");
    screenshot("feedback-history");

    std::vector<std::string> texts = shownTexts(
        tagged({fish::scene_tag::kFanKuiDialog, fish::FanKuiDialog::kRoot, fish::FanKuiDialog::kRecordPanel}));
    // Dates change from run to run and the captions repeat, so both are dropped before the
    // comparison.
    std::erase_if(texts, [](const std::string& text) { return text.starts_with("20") || text.ends_with(": "); });
    // The number that ends an entry counts its messages: 3 for a report with two replies, 1 for a
    // report without any.
    EXPECT_THAT(texts, testing::ElementsAre("Exactly 16 bytes", " +500 gold", "3", "我的金币不见...", "1",
                                            "WWWWWWWWWWWWWWWW...", " +2 phone cards", "3"));
}

} // namespace
} // namespace e2e

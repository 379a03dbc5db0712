// What the lobby's model makes of the server's answers, seen where it hands them to the screens.
#include "game/app/App.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/bridge/Hall_ModelListener_lmp.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "protoc/BUSINESS_ADD_MAIL_BOX.pb.h"
#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "protoc/CLIENT_RANKING_LIST.pb.h"
#include "protoc/LOGINSRV_LOGIN_REWARD.pb.h"
#include "tests/e2e/harness/GameTest.h"

namespace e2e {
namespace {

// Takes the place of the real screens as the model's listener. It keeps a count of calendar
// openings and the latest ranking rows, so a test can check what reached the screens without
// drawing any.
struct RecordingScreens : hall::Hall_ModelListener_lmp {
    void onOpenSigninLayer(const std::vector<hall::RewardItem>&, int) override { ++calendarsOpened; }
    void updateCoinsRanking(const hall::S_CoinsRanking& rows) override { coinsRanking = rows; }

    int calendarsOpened = 0;
    hall::S_CoinsRanking coinsRanking;
};

class LobbyAnswersTest : public GameTest {
protected:
    void SetUp() override
    {
        launch();
        // The recorder is attached between launch and login, so the answers that the login itself
        // brings are handed to it as well.
        hall::model().SetModelObserver(&screens);
        logIn();
    }

    RecordingScreens screens;
};

TEST_F(LobbyAnswersTest, TheCalendarOpensUnaskedOnlyWithSomethingToTake)
{
    // The login has asked for the calendar once and the answer opened nothing; only the tap on the
    // button does.
    EXPECT_EQ(requestCount(lobby_msg::SigninListReq), 1);
    EXPECT_EQ(screens.calendarsOpened, 0);
    tap("signinBtn");
    EXPECT_EQ(screens.calendarsOpened, 1);

    com_protocol::ClientGetLoginRewardListRsp calendar;
    // Day 1 is already taken and day 2 can still be taken, so the list holds exactly one day worth
    // opening for.
    for (const int status : {hall::RewardItem::kTaken, hall::RewardItem::kAvailable}) {
        auto& day = *calendar.add_reward_item();
        day.set_status(status);
        day.set_type(1);
        day.set_num(100);
    }
    // Only day 2 opens the calendar. Day 1 is taken, 0 and INT_MIN lie before the list, and 3 is
    // past its end; none of these may be used as an index.
    for (const int today : {INT_MIN, 0, 1, 2, 3}) {
        screens.calendarsOpened = 0;
        calendar.set_day(today);
        push(lobby_msg::SigninListRsp, calendar);
        EXPECT_EQ(screens.calendarsOpened, today == 2) << today;
    }
}

TEST_F(LobbyAnswersTest, RankedGoldKeepsAll64Bits)
{
    com_protocol::ViewGoldRankingListRsp answer;
    answer.mutable_user_info()->set_lottery(7);
    answer.mutable_user_info()->set_phone_cark(3);
    auto& row = *answer.add_ranking_list();
    // The amount is larger than 4294967295, the most that 32 bits can hold. Cut down anywhere on
    // the way it would arrive as 705032704.
    row.set_gold(5'000'000'000);
    row.mutable_base_info()->set_username("ann");
    row.mutable_base_info()->set_nickname("Annie");
    row.mutable_base_info()->set_portrait_id(1);
    row.mutable_base_info()->set_sex(1);
    push(lobby_msg::GoldRankingRsp, answer);

    ASSERT_EQ(screens.coinsRanking.size(), 1u);
    EXPECT_EQ(screens.coinsRanking[0].gold, 5'000'000'000u);
    // The same answer also updates the player's own counts: lottery becomes the voucher count and
    // phone_cark the phone card count.
    EXPECT_EQ(app::globalData().getPropNum(enPropNumType_voucher), 7);
    EXPECT_EQ(app::globalData().getPropNum(enPropNumType_phoneCard), 3);
}

TEST_F(LobbyAnswersTest, AMailAddressIsCheckedBeforeItIsSent)
{
    com_protocol::AddMailBoxRsp refusal;
    // The box shows this number itself in the last case below.
    refusal.set_result(12345);
    answerWith(lobby_msg::BindMailReq, refusal);
    // Each form fails a different check: an empty second field, equal entries without an @, and
    // two well-formed but different addresses. Only the last pair passes all three and meets the
    // server's refusal.
    const std::pair<hall::MailBindForm, std::string> cases[] = {
        {{"a@b", ""}, hall::texts().editNoNull},
        {{"ab", "ab"}, hall::texts().mailFormatError},
        {{"a@b", "a@c"}, hall::texts().mailNoSame},
        {{"a@b", "a@b"}, "no found errcode:12345"},
    };
    for (const auto& [form, text] : cases) {
        engine::post(hall::notify::kBindMail, form);
        settle();
        EXPECT_EQ(boxText(), text);
    }
    // Four forms were posted but one request left, so the first three were stopped in the client.
    EXPECT_EQ(requestCount(lobby_msg::BindMailReq), 1);
}

TEST_F(LobbyAnswersTest, AnAdvertisementNoticeBecomesAPlatformHandle)
{
    struct Case {
        int result, type, clickPoint;
        std::string handle; // empty for none
    };
    // For type 1 the click points 1, 2 and 3 give the handles 1, 2 and 4, and point 4 gives none.
    // Type 2 at point 1 gives 7, type 3 gives none, and a result other than 0 stops even a pair
    // that is otherwise valid.
    const Case cases[] = {{0, 1, 1, "1"}, {0, 1, 2, "2"}, {0, 1, 3, "4"}, {0, 1, 4, ""},
                          {0, 2, 1, "7"}, {0, 3, 1, ""},  {1, 1, 1, ""}};
    for (const Case& c : cases) {
        com_protocol::GetOverseasNotifyRsp notice;
        notice.set_result(c.result);
        notice.set_type(c.type);
        notice.set_click_point(c.clickPoint);
        // With no handle expected this is just the common beginning of the line, so a count that
        // stays the same rules out every handle and not one particular number.
        const std::string line = "platform handle " + c.handle;
        // The log keeps growing over the cases, so each one is measured by the difference.
        const int before = log.count(line);
        push(lobby_msg::AdNoticeRsp, notice);
        EXPECT_EQ(log.count(line) - before, !c.handle.empty()) << c.type << " at " << c.clickPoint;
    }
}

} // namespace
} // namespace e2e

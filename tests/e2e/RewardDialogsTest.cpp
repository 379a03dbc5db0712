// What costs nothing: the sign-in, free gold, video rewards, and a look at the rankings.
#include "engine/app/Director.h"
#include "game/app/NativeEntries.h"
#include "game/commonView/FreeGetDialog.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/game_platform/VideoOffers.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/UIRankingList.h"
#include "game/hall/view/UISignIn.h"
#include "game/module/shopmall/ShopScreen.h"
#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "server/World.h"
#include "tests/e2e/harness/Books.h"
#include "tests/e2e/harness/TableTest.h"

namespace e2e {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RewardDialogsTest : public TableTest {
protected:
    // Applies a change to the player's account and the world through server().call. The result of
    // find is dereferenced at once, so the account must exist already: the tests log in or open
    // the room list before they call this.
    void changeAccount(const std::function<void(server::Account&, server::World&)>& change)
    {
        server().call([&](server::World& world) { change(*world.books().find(kPlayer), world); });
    }

    // Hides the free function of the same name, hence the full qualification; without it the
    // method would look only at itself.
    void expectBooksAgree() { e2e::expectBooksAgree(server().account(kPlayer)); }

    /// At a table with gold for one shot, fires until the server says that there is none left.
    void runOutOfGold()
    {
        // The refusal that ends this helper is logged, so its line has to be allowed before the
        // shots.
        log.allow("shootBullet Failed");
        // One room rate becomes both the entry minimum and the whole purse: enough to sit down,
        // and spent by a single shot. It must be set before sitDown().
        rules.startGold = rules.rooms[0].minGold = rules.rooms[0].rate;
        sitDown();
        // The first tap spends everything; the second is the one that gets refused.
        for (int shot = 0; shot < 2; ++shot) {
            tap(engine::visibleSize().center());
            runFor(0.5f);
        }
    }

    // Expects the dialog to be open or on its way. It tries once too early, then again after the
    // countdown, and checks that only the second try pays 2000 and closes the dialog. Lobby and
    // table share it.
    void takeFreeGold(const std::string& picture)
    {
        const engine::Node& dialog = waitFor<FreeGetDialog>();
        const std::int64_t before = gold();
        screenshot(picture);
        EXPECT_THAT(shownTexts(&dialog), testing::IsSupersetOf({"2000", "5"}));
        tap("takeFreeGold");
        EXPECT_EQ(gold(), before) << "the wait is not over";

        // The countdown has to reach zero on screen, since the same button did nothing a moment
        // ago.
        waitForText("0 s");
        tap("takeFreeGold");
        EXPECT_EQ(gold(), before + 2000);
        EXPECT_FALSE(shown<FreeGetDialog>());
        expectBooksAgree();
    }

    // Finds the list by its path of tags and returns the visible texts of one row. Row 0 is the
    // player's own, so place 1 is at index 1.
    static std::vector<std::string> rankingRow(int index)
    {
        const auto& rows =
            tagged({hall::scene_tag::kRanking, UIRankingList::kLayoutTag, UIRankingList::kListTag})->children();
        return shownTexts(rows.at(index));
    }
};

TEST_F(RewardDialogsTest, OnlyTodaysSignInCanBeTakenAndOnlyOnce)
{
    logIn();
    changeAccount([](server::Account& account, server::World& world) {
        // A last sign-in yesterday with a streak of 2 makes today day 3: day 2 is marked as taken,
        // day 3 reads "Today", day 4 is still to come.
        account.lastSigninDay = world.today() - 1;
        account.signinStreak = 2;
    });
    tap("signinBtn");
    screenshot("signin");
    const auto isMarked = [](const char* day) { return named(day)->child(UISignIn::kMarkTag)->isVisible(); };
    EXPECT_THAT(shownTexts(named("day3")), UnorderedElementsAre("Today", "2000"));
    EXPECT_THAT((std::vector{isMarked("day2"), isMarked("day3"), isMarked("day4")}), ElementsAre(true, false, false));

    // Four taps, one request: the past day, the coming day and the second touch on today must all
    // send nothing. The gold goes from 10,000 to 12,000.
    for (const char* day : {"day2", "day4", "day3", "day3"})
        tap(day);
    test::screenshot("signin-shower");
    EXPECT_EQ(requestCount(lobby_msg::SigninReq), 1);
    EXPECT_TRUE(isMarked("day3"));
    EXPECT_EQ(gold(), 12'000);
    expectBooksAgree();

    // The shower's pieces are direct children of the dialog, so counting children tells whether it
    // is running and whether it has tidied up after itself.
    EXPECT_GT(shown<UISignIn>()->children().size(), 30u);
    runFor(1.5f);
    EXPECT_EQ(shown<UISignIn>()->children().size(), 1u) << "the shower is over";
    tap("closeSignin");
    EXPECT_FALSE(shown<UISignIn>());
}

TEST_F(RewardDialogsTest, FreeGoldInTheLobby)
{
    // With no gold at all the dialog comes up by itself after the login.
    rules.startGold = 0;
    logIn();
    waitFor<FreeGetDialog>();
    // A touch in the middle leaves the dialog open; the one near the left edge closes it.
    tap(engine::visibleSize().center());
    EXPECT_TRUE(shown<FreeGetDialog>());
    tap(engine::Vec2(5, 300));
    EXPECT_FALSE(shown<FreeGetDialog>());

    // The way to the shop closes this dialog, so that it has to be opened afresh for the reward
    // further down.
    tap("freeGetBtn");
    tap("goRechargeBtn");
    waitFor<ShopScreen>();
    EXPECT_FALSE(shown<FreeGetDialog>());
    runFor(0.5f);
    tap("closeShop");

    tap("freeGetBtn");
    takeFreeGold("free-gold-lobby");
}

TEST_F(RewardDialogsTest, FreeGoldAtATable)
{
    runOutOfGold();
    takeFreeGold("free-gold-table");
    // The books were compared in the helper; at a table the gold shown there has to match the
    // server as well.
    expectGoldAsOnServer();
}

TEST_F(RewardDialogsTest, AVideoHelpsOutWhenThereIsNoFreeGoldLeft)
{
    // With the daily allowance at zero, running out of gold leads to the video offer instead of
    // the free gold dialog.
    rules.freeGoldPerDay = 0;
    runOutOfGold();
    waitFor<UINoCoinsVideoAdsAward>();
    screenshot("video-no-gold");
    tapCancel(); // the offer goes, and lets the touch through
    EXPECT_FALSE(shown<UINoCoinsVideoAdsAward>());
    EXPECT_EQ(boxText(), "");

    // After a pause another shot without gold brings the offer back, so cancelling it once does
    // not end it for good.
    runFor(3);
    tap(engine::visibleSize().center());
    tap("playVideoBtn");
    waitForText("reward : Gold:3000");
    EXPECT_FALSE(shown<UINoCoinsVideoAdsAward>());
    // Exactly the reward, because the one shot had used up all the gold.
    EXPECT_EQ(gold(), 3000);
    expectGoldAsOnServer();
}

TEST_F(RewardDialogsTest, ALuckyCatchOffersAVideoForAnItem)
{
    sitDown();
    const int fish = spawn(9);
    // Every draw from here on is 0.
    unsigned short noChance[7] = {};
    // lcong48 sets the start value, multiplier and addend of the generator behind the rand48
    // functions. With all of them 0, each step gives 0 * 0 + 0 = 0, so the lucky draw does not
    // depend on chance.
    lcong48(noChance);
    catchFish(fish);
    waitFor<UIVideoAdsAward>();
    // A second trigger while the offer is open must not stack another dialog on it.
    GamePlatformCenter::getInstance()->PlatformShootBulletHandle(0);
    EXPECT_EQ(allShown<UIVideoAdsAward>().size(), 1u);
    screenshot("video-catch");

    tap("playVideoBtn1");
    waitForText("reward : Light Cannon:1");
    EXPECT_EQ(lastRequest<com_protocol::GetOverseasVideoRewardReq>(room_msg::VideoRewardReq).click_point(), 2u);
    EXPECT_FALSE(shown<UIVideoAdsAward>());
    // Three at the start and one from the video.
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_lightCannon), 4);
    expectBooksAgree();
    EXPECT_EQ(GamePlatformCenter::getInstance()->getVideoAdsAward().at(1).type, enItemsType_lightCannon);

    runFor(0.5f);
    tapOk();
    leaveTable();
    // The success report comes once more, now that the table is gone. It must end in a single
    // logged error.
    app::jniVideoPlaySuccess();
    settle();
    EXPECT_EQ(log.takeErrors("sess=nullptr"), 1);
}

TEST_F(RewardDialogsTest, BothRankingsBeginWithThePlayersOwnRow)
{
    // More than 32 bits can hold (4,294,967,295 at most), so a narrowed value would show up in the
    // rows.
    constexpr std::int64_t kFortune = 5'000'000'000;
    openRoomList();
    changeAccount([](server::Account& account, server::World&) { account.holdings[server::goods::Gold] = kFortune; });
    // The server's account was changed behind the client's back, so the client gets the same
    // figure; otherwise the books would differ at the end.
    app::globalData().setPropNum(kFortune, enPropNumType_gold, true);
    const std::string me = app::globalData().getNickName();

    tap("RankingBtn");
    screenshot("ranking-gold");
    EXPECT_THAT(rankingRow(0), ElementsAre(me, "5000000000"));
    // The fortune also takes first place, so the player appears twice: in the own row and at the
    // top of the list.
    EXPECT_THAT(rankingRow(1), ElementsAre(me, "5000000000"));
    EXPECT_THAT(rankingRow(4), UnorderedElementsAre("4", "Lucky Lu", "317000"));

    tap("phoneCardRanking");
    screenshot("ranking-cards");
    // Without cards the player is not first, but the own row still leads and the real first place
    // follows it.
    EXPECT_THAT(rankingRow(0), ElementsAre(me, "0", " ($0 redeemed)"));
    EXPECT_THAT(rankingRow(1), ElementsAre("Sandy Bay", "18", " ($30 redeemed)"));
    expectBooksAgree();

    tap("rankingShop");
    waitFor<ShopScreen>();
    // The shop opens without closing the ranking.
    EXPECT_TRUE(shown<UIRankingList>());
}

} // namespace
} // namespace e2e

// What single messages do to a table, above all those that the stand-in would never send.
#include "engine/ui/Button.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "protoc/CLIENT_BUYU_ADD_FISH_TRACE.pb.h"
#include "protoc/CLIENT_BUYU_ENTER_TABLE.pb.h"
#include "protoc/CLIENT_BUYU_HIT_FISH.pb.h"
#include "protoc/CLIENT_BUYU_LEVEL.pb.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_QUIT.pb.h"
#include "protoc/CLIENT_BUYU_SET_BULLET_RATE.pb.h"
#include "protoc/CLIENT_BUYU_TASK.pb.h"
#include "protoc/CLIENT_CHAT.pb.h"
#include "protoc/CLIENT_NOTIFY.pb.h"
#include "protoc/GameOpinion.pb.h"
#include "tests/e2e/harness/TableTest.h"

#include <fstream>
#include <regex>

namespace e2e {
namespace {

using namespace com_protocol;
using namespace fish;

// Fixture for pushing hand-written messages at a seated client. Fields are given as protobuf text,
// so a test can state values and combinations that ordinary play does not produce, and then check
// the model, the screen and the error log.
class TableMessages : public TableTest {
protected:
    template <class Message>
    void send(room_msg::Id id, const std::string& fields)
    {
        push(id, message<Message>(fields));
    }

    // Builds one seat entry. Numbers are passed as strings, so that a test can write 4000000000 or
    // leave a sensible range without a cast on the way. Everybody starts with 100 gold, which the
    // sums in the tests below build on.
    static std::string player(const std::string& name, const std::string& seat, const std::string& bulletRate = "1",
                              const std::string& portrait = "0")
    {
        return "{username: '" + name + "' nickname: 'N' game_gold: 100 portrait_id: " + portrait + " seat_id: " + seat +
               " bullet_rate: " + bulletRate + "}";
    }

    void bobJoins()
    {
        // Bob takes seat 1, so enCannonBack_ID_1 is his cannon wherever a test looks at it.
        send<ClientBuyuEnterTableNotify>(room_msg::EnterTableNotify, "add_player " + player("bob", "1"));
    }
    // Drops a prop of kind 6 whose path has the given number of points, each 200 further to the
    // right: three points lie at x 0, 200 and 400.
    void dropFlower(int id, int points)
    {
        // The message claims 1000 points however many follow, so a reader that trusted init_count
        // would run past the end of the lists.
        std::string fields = "prop_id: " + std::to_string(id) +
                             " init_count: 1000 prop_kind: 6 is_bezier: false is_regular: false is_immortal: false "
                             "begin_queue_id: 11 fish_color: 4 in_is_cloud: false in_ornament_id: 9 build_time: 0";
        for (int i = 0; i < points; ++i)
            fields += " init_y: 300 init_x: " + std::to_string(i * 200);
        send<ClientBuyuAddPropTraceNotify>(room_msg::AddPropTraceNotify, "prop_trace_notify {" + fields + "}");
    }
    static std::int64_t counter(enPropNumType type) { return app::globalData().getPropNum(type); }
    static UILayer& cannons() { return *tableView().uiLayer(); }
};

TEST_F(TableMessages, WildNumbersInTheSeatListAreLimitedOrRefused)
{
    openRoomList();
    // The reply must be in place before sitDown(), which sends the request that it answers.
    answerWith(room_msg::EnterTableReq,
               message<ClientBuyuEnterTableRsp>("result: 0 scene_id: 20 player_list: [" + player(kPlayer, "0", "0") +
                                                "," + player("bob", "1", "4000000000", "4000000000") + "," +
                                                player("eve", "4") + "," + player("joe", "4000000000") + "]"));
    sitDown();
    // Eve's seat 4 and joe's seat 4000000000 are both outside the four seats 0 to 3, so each costs
    // one logged error and neither player is added.
    EXPECT_EQ(log.takeErrors("info.seat_id"), 2);
    // Bob himself is accepted, but his portrait number has no icon. The path comes back empty and
    // the lookup is logged instead of reading beyond the icon list.
    EXPECT_EQ(dataProxy().getPlayerIconPath("bob"), "");
    EXPECT_EQ(log.takeErrors("No find userIcon"), 1);
    EXPECT_GE(log.takeErrors("over iconInfo.size()"), 1);
    // The scene number 20 from the reply must not reach the model as it is, because the map type
    // is used to choose among a few maps.
    EXPECT_EQ(tableModel().GetCurGameMapType(), 2);
    EXPECT_EQ(gold(), 100);
    // Power counts from 0 while the rate counts from 1: rate 5 means power 4. A rate of 0 would
    // therefore give -1 and is held at 0, and bob's 4000000000 is held at the highest level.
    EXPECT_EQ(cannons().getCannonPower(enCannonBack_ID_0), 0);
    EXPECT_EQ(cannons().getCannonPower(enCannonBack_ID_1), kMaxCannonLevel);
}

TEST_F(TableMessages, NumbersThatWouldIndexATableAreRefused)
{
    sitDown();
    const std::int64_t before = gold();
    // 4294967295 is the largest unsigned 32-bit number and becomes -1 as a signed int. A signed
    // comparison with the upper bound alone would let it pass, so the check has to catch it in
    // either form.
    send<ClientBuyuUsePropNotify>(room_msg::UsePropNotify, "prop_type: 4294967295 src_username: 'guest1001'");
    EXPECT_EQ(log.takeErrors("info.etype < enItemsType_Max"), 1);
    send<ClientBuyuUsePropNotify>(room_msg::UsePropNotify, "prop_type: 6 src_username: ''"); // a free seat's name
    EXPECT_EQ(log.takeErrors("info.srcCb"), 1);
    // enCannonBack_ID_max is one past the last seat. The call must return false and leave its
    // complaints in the log, which are taken out below.
    EXPECT_FALSE(tableModel().GetItemsCenter()->useTool(enCannonBack_ID_max, enItemsType_flower));
    EXPECT_EQ(log.takeErrors("index < enCannonBack_ID_max") + log.takeErrors("dstPlayer"), 2);

    send<UpdateTaskProgressNotify>(room_msg::TaskProgressNotify,
                                   "task_id: 1 name: '' desc: '' fish_list {fish_kind_id: 4294967295 fish_num: 0 "
                                   "need_num: 1}");
    EXPECT_EQ(log.takeErrors("fishType <"), 1);
    // Three bad indexes for a list of one reward: none at all, 1 where the only valid index is 0,
    // and the largest unsigned number. Each must be refused on its own.
    for (const std::string index : {"", "receive_idxs: 1", "receive_idxs: 4294967295"})
        send<ReceiveTaskRewardRsp>(room_msg::TakeTaskRewardRsp, "result: 0 rewards {type: 1 num: 5} " + index);
    EXPECT_EQ(log.takeErrors("info.m_getIndex <"), 3);
    // The refused rewards named 5 gold each, so an unchanged balance shows that nothing was paid
    // before the index was checked.
    EXPECT_EQ(gold(), before);
}

TEST_F(TableMessages, APropKeepsOnlyThePointsThatCame)
{
    sitDown();
    // Forty points are cut to the 32 that a trace can hold, and three stay three. In both cases
    // the claimed count of 1000 has no say.
    for (const auto& [id, points, kept] : {std::tuple(1, 40, 32), std::tuple(2, 3, 3)}) {
        dropFlower(id, points);
        const tagServerPropTrace* trace = tableView().GetFishManage()->getPropTrace(id);
        ASSERT_TRUE(trace);
        EXPECT_EQ(trace->InitCount, kept);
    }
}

TEST_F(TableMessages, AnotherPlayerComesChangesCannonGetsAFlowerAndGoes)
{
    sitDown();
    bobJoins();
    send<ClientBuyuSetBulletRateNotify>(room_msg::SetBulletRateNotify, "set_bullet_username: 'bob' bullet_rate: 5");
    // Rate 5 is power 4, because the first level is power 0.
    EXPECT_EQ(cannons().getCannonPower(enCannonBack_ID_1), 4);
    const std::int64_t mine = gold();
    // The two lists belong together by position: attribute 0 changes by 677 and attribute 2 by 9.
    send<ClientAttributeChangeNotify>(room_msg::PropertyChangeNotify,
                                      "username: 'bob' attribute_id: [0, 2] change_count: [677, 9]");
    // Bob's 100 gold and the 677 make 777 on his seat. The player's own gold and voucher counter
    // must not move, since the notice names somebody else.
    EXPECT_TRUE(showsText("777"));
    EXPECT_EQ(gold(), mine);
    EXPECT_EQ(counter(enPropNumType_voucher), 0);

    // The request is counted but gets no answer, so what follows depends on the client alone.
    ignore(room_msg::UsePropReq);
    cannons().useItem(mySeat(), enItemsType_flower);
    // A flower for one's own seat ends in this box. The count of 1 further down proves that it
    // sent no request, as only the flower for bob may.
    EXPECT_EQ(boxText(), tableTexts().ligthNoUseSelf);
    cannons().useItem(enCannonBack_ID_1, enItemsType_flower);
    settle();
    EXPECT_EQ(requestCount(room_msg::UsePropReq), 1);
    EXPECT_EQ(lastRequest<ClientBuyuUsePropReq>(room_msg::UsePropReq).dst_username(), "bob");

    send<ClientBuyuQuitNotify>(room_msg::QuitNotify, "username: 'bob'");
    EXPECT_FALSE(cannons().IsCannonBackVisible(enCannonBack_ID_1));
}

TEST_F(TableMessages, AnotherPlayersCatchesPayThatSeatEvenForFishThatAreNotInSight)
{
    sitDown();
    bobJoins();
    const std::int64_t mine = gold();
    // The whale is only hurt and the other fish is caught, so both lists of the next message have
    // one real fish.
    const int hurt = spawn(23);
    const int caught = spawn(9);
    // Kinds, gold and ids match by position: fish 9999 brings 30 and the spawned one 40, together
    // the 70 of get_gold. The ids 9999 and 9998 belong to no fish in this sea, and must be skipped
    // without losing the rest of the message.
    send<ClientBuyuLightHitFishNotify>(room_msg::LightHitFishNotify,
                                       "username: 'bob' light_id: 1 get_gold: 70 catch_fish_kind_list: [9, 9] "
                                       "catch_fish_gold_list: [30, 40] catch_fish_id_list: [9999, " +
                                           std::to_string(caught) + "] dying_fish_id_list: [9998, " +
                                           std::to_string(hurt) + "]");
    EXPECT_FALSE(isSwimming(caught));
    // 100 at the start and 70 from this catch. The gold for the unseen fish counts too, since the
    // total comes from the message and not from the fish found.
    EXPECT_TRUE(showsText("170"));
    runFor(0.4);
    // A hurt fish is tinted, which shows as a green channel below half of 255.
    EXPECT_LT(tableView().fishLayer()->findFish(hurt)->color().g, 128);

    send<ClientBuyuHitFishNotify>(room_msg::HitFishNotify,
                                  "username: 'bob' bullet_id: 1 get_gold: 7 catch_fish_id_list: 9999");
    // Even with no visible fish at all the seat is paid: 170 and 7 make 177.
    EXPECT_TRUE(showsText("177"));
    // This message lists a caught id but no kind or gold for it. As the lists differ in length it
    // is refused, so the whale keeps swimming.
    send<ClientBuyuLightHitFishNotify>(room_msg::LightHitFishNotify,
                                       "username: 'bob' light_id: 2 get_gold: 1 catch_fish_id_list: " +
                                           std::to_string(hurt));
    EXPECT_EQ(log.takeErrors("catch_fish_kind_list_size"), 1);
    EXPECT_TRUE(isSwimming(hurt));
    EXPECT_EQ(gold(), mine);
}

TEST_F(TableMessages, ACaughtPropCountsOnlyForThePlayerWhoCaughtIt)
{
    sitDown();
    bobJoins();
    dropFlower(1, 5);
    dropFlower(2, 5);
    const int flowers = app::globalData().getItemNum(enItemsType_flower);
    // The server's reply grants flower 1 to the player's bullet 8. Flower 2 is left for bob.
    answerWith(room_msg::HitPropReq,
               message<ClientBuyuHitPropRsp>("result: 0 bullet_id: 8 catch_prop_id_list: 1 catch_prop_kind_list: 6"));

    // The bullet is put on the table directly and then reported as having hit prop 1. That fixes
    // its id at 8, which the prepared reply refers to.
    cannons().Recv_ShootBullet(0, 8, 1, mySeat(), false, kNoFish);
    tableView().GetFishManage()->Crash_Fish_Item({{bulletTagOf(8), {1}}});
    settle();
    EXPECT_EQ(lastRequest<ClientBuyuHitPropReq>(room_msg::HitPropReq).ShortDebugString(),
              "bullet_id: 8 prop_kind_list: 6 prop_id_list: 1");
    // Two ids but one kind, and prop 3 was never dropped. The message must still take flower 2 off
    // the table without failing on the rest.
    send<ClientBuyuHitPropNotify>(room_msg::HitPropNotify,
                                  "username: 'bob' bullet_id: 9 catch_prop_id_list: [2, 3] catch_prop_kind_list: 6");
    // Of the two flowers caught, only the one from the player's own reply is added to the items.
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_flower), flowers + 1);
    // Both flowers are gone, whoever caught them.
    EXPECT_TRUE(tableView().fishLayer()->children().empty());
}

TEST_F(TableMessages, ARefusedItemGivesItsButtonBack)
{
    sitDown();
    for (const auto& [type, tag] : {std::pair(enItemsType_lightCannon, UIMenuLayer::kLightButton),
                                    std::pair(enItemsType_lockBullet, UIMenuLayer::kLockButton)}) {
        // Result 1 is a refusal. The reply names the item type, by which the client knows which
        // button to give back.
        answerWith(room_msg::UsePropReq, message<ClientBuyuUsePropRsp>("result: 1 prop_type: " + std::to_string(type)));
        const auto* button = tableView().menuLayer()->child<engine::Button>(tag);
        tap(button);
        EXPECT_TRUE(showsText(app::globalData().getItemInfo(type)->name + tableTexts().itemShortageTips));
        // A button that stayed disabled after the refusal could not be used again during this
        // visit.
        EXPECT_TRUE(button->isEnabled());
        runFor(0.5);
        tapCancel();
        runFor(0.5);
    }
}

TEST_F(TableMessages, ARobotHoldsFireOverAnEmptySeaAndStopsWhenItLeaves)
{
    sitDown();
    ignore(room_msg::ShootBulletProxyReq);
    bobJoins();
    // From here on this client plays for bob and sends his shots as proxy requests.
    send<ClientProxyOtherNotify>(room_msg::RobotProxyNotify, "proxy_username: 'bob'");
    runFor(3);
    EXPECT_EQ(requestCount(room_msg::ShootBulletProxyReq), 0);

    // Three fish are enough to end the robot's wait. Before that, three seconds over an empty sea
    // brought no shot.
    for (int i = 0; i < 3; ++i)
        spawn(0);
    waitUntil([this] { return requestCount(room_msg::ShootBulletProxyReq) > 0; });
    send<ClientBuyuQuitNotify>(room_msg::QuitNotify, "username: 'bob'");
    // Taken right after bob has left, so any later shot fired in his name would raise the count.
    const int fired = requestCount(room_msg::ShootBulletProxyReq);
    runFor(3);
    EXPECT_EQ(requestCount(room_msg::ShootBulletProxyReq), fired);
}

TEST_F(TableMessages, CatchesAndLevelsCreditTheCountersThatHaveNoNoticeOfTheirOwn)
{
    sitDown();
    const std::int64_t before = gold();
    const int lights = app::globalData().getItemNum(enItemsType_lightCannon);
    send<ClientBuyuHitFishRsp>(room_msg::HitFishRsp, "result: 0 bullet_id: 1 get_gold: 50"); // no fish: no gold
    // Each reply names a freshly spawned fish, because gold without a fish is not counted. The
    // three catches pay 10 each.
    for (const int item : {enItemsType_phoneCard, enItemsType_voucher, enItemsType_lightCannon})
        send<ClientBuyuHitFishRsp>(room_msg::HitFishRsp,
                                   "result: 0 bullet_id: 1 get_gold: 10 get_prop_type: " + std::to_string(item) +
                                       " catch_fish_id_list: " + std::to_string(spawn(9)));
    send<ClientBuyuLevelUpNotify>(room_msg::LevelUpNotify,
                                  "username: '' cur_level: 2 cur_level_exp: 0 level_up_award {rewards {type: 1 num: "
                                  "500} rewards {type: 5 num: 1}}");
    // Three catches of 10 and the award of 500 make 530. The 50 from the reply without a fish are
    // left out.
    EXPECT_EQ(gold(), before + 530);
    EXPECT_TRUE(showsText(std::to_string(before + 530)));
    EXPECT_EQ(counter(enPropNumType_phoneCard), 1);
    EXPECT_EQ(counter(enPropNumType_voucher), 1);
    // A light cannon was among the catches, but these replies must not add it. Only the phone card
    // and the voucher are credited from them.
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_lightCannon), lights);
}

TEST_F(TableMessages, PlayIsDroppedInTheBackgroundButArrivalsAreNot)
{
    sitDown();
    // The ids start at 100, so that is the fish to look for.
    const std::string fishes = "rand_seed: 1 fish_type: 9 fish_start_id: 100";
    app::App::getInstance()->m_inBackground = true;
    send<ClientBuyuAddFishTraceNotify>(room_msg::AddFishTraceNotify, fishes);
    bobJoins();
    // In the background the fish is dropped, while bob's arrival is kept. A missed arrival would
    // leave his seat empty on the screen after the return.
    EXPECT_FALSE(isSwimming(100));
    EXPECT_TRUE(cannons().IsCannonBackVisible(enCannonBack_ID_1));

    app::App::getInstance()->m_inBackground = false;
    // The same message now brings the fish, which shows that the flag and not the message caused
    // the first one to be dropped.
    send<ClientBuyuAddFishTraceNotify>(room_msg::AddFishTraceNotify, fishes);
    EXPECT_TRUE(isSwimming(100));
}

TEST_F(TableMessages, AReplysAwardGoesToItsColumnAndAnUnknownOneDoesNotLoseTheReply)
{
    sitDown();
    // Kind 1 is paid in coins and kind 3 in phone cards. Kind 2 fits neither column and comes
    // last, so the third record shows whether its reply survives.
    for (const std::string kind : {"1", "3", "2"})
        send<CsReplyOpinionNotify>(room_msg::OpinionReplyNotify,
                                   "opinion_id: 7 reply {user_type: 1 timestamp: 5 content: 'Hi'} award_count: 200 "
                                   "award_type: " +
                                       kind);
    std::vector<std::pair<int, int>> awards;
    FanKuiRecords records = dataProxy().getFanKuiRecordData();
    // All three replies carry opinion 7 and are therefore listed under it, in the order they came.
    for (const UI_Data_FanKuiRecord& record : records[7])
        awards.emplace_back(record.awardCoins, record.awardPhoneCard);
    EXPECT_EQ(awards, (std::vector<std::pair<int, int>>{{200, 0}, {0, 200}, {0, 0}}));
}

TEST_F(TableMessages, ThanksForAnOpinionCloseTheFeedbackDialog)
{
    sitDown();
    engine::post(notify::kOpenFanKuiView);
    send<ClientOpinionInfoRsp>(room_msg::OpinionRsp, "result: 0");
    EXPECT_EQ(boxText(), tableTexts().commitsuccess);
    // The dialog must still stand behind the box. Without this check, the last line would also
    // pass if the dialog had never opened.
    ASSERT_TRUE(tagged({scene_tag::kFanKuiDialog}));
    runFor(0.5);
    tapOk();
    EXPECT_FALSE(tagged({scene_tag::kFanKuiDialog}));
}

TEST_F(TableMessages, AConfiguredTextWithTooManyPlaceholdersIsShownSafely)
{
    constexpr char kTexts[] = "games/fish/config/string.xml";
    std::stringstream xml;
    // Reads the whole file, replaces the one text up to its closing tag and writes it back. This
    // happens before sitDown(), so that the table starts with the changed text.
    xml << std::ifstream(package / kTexts).rdbuf();
    package.write(kTexts,
                  std::regex_replace(xml.str(), std::regex("<stopAutoFireTip>[^<]*"), "<stopAutoFireTip>%s %s %s %n"));
    sitDown();
    // 125 seconds are two minutes and five seconds, hence the 02:05 expected in the box.
    send<ClientBuyuUsePropNotify>(
        room_msg::UsePropNotify,
        "prop_type: 10 src_username: 'guest1001' dst_username: 'guest1001' auto_bullet_secs: 125");
    engine::post(notify::kClickAutoFire);
    // Two values are at hand, the time and a number, and they fill the first two placeholders. The
    // third %s and the %n stay as plain text. Handed to a printf-like function, they would read
    // and write memory that no argument stands for.
    EXPECT_EQ(boxText(), "02:05 1 %s %n");
}

} // namespace
} // namespace e2e

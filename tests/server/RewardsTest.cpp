/*
 * Checks that items, catches, levels and tasks pay out once and that the client is told enough to
 * keep its own count right. Each test sets the rules before its first player arrives, because that
 * starts the server. Answers go to the player who acted and notices are collected from the room
 * connections, so the tests compare both with the account on the server.
 */
#include "protoc/CLIENT_BUYU_LEVEL.pb.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_TASK.pb.h"
#include "protoc/CLIENT_NOTIFY.pb.h"
#include "tests/server/ServerTest.h"

namespace server {

using namespace com_protocol;

namespace {

int useItem(const Player& user, std::uint32_t item, const std::string& target)
{
    ClientBuyuUsePropReq request;
    request.set_prop_type(item);
    request.set_dst_username(target);
    return user.room->ask<ClientBuyuUsePropRsp>(room_msg::UsePropReq, request).result();
}

// The count that the item notices since the last call leave the game with; -1 without any.
int countTold(const Player& player, goods::Type type)
{
    // Later notices overwrite earlier ones, since each carries a total and not a difference.
    // Starting at -1 keeps "not told" apart from an item that is used up, which is told as 0.
    int count = -1;
    for (const auto& notice : player.room->takeAll<ClientPropItemChangeNotify>(room_msg::ItemChangeNotify))
        for (const PropItem& item : notice.prop_items())
            if (item.type() == type)
                count = item.count();
    return count;
}

using Items = ServerTest;

TEST_F(Items, AMisfireIsPaidForAndJamsItsTargetForAWhile)
{
    rules.startItems = {{goods::Misfire, 1}};
    Player ann = atTable("ann");
    Player bob = atTable("bob");
    EXPECT_EQ(useItem(ann, goods::Gold, ann.name), result::BadRequest);
    EXPECT_EQ(useItem(ann, goods::Misfire, ""), result::BadRequest);
    EXPECT_EQ(useItem(ann, goods::Misfire, bob.name), result::Ok);
    // One misfire less one is 0, so the two refused requests before it cost nothing.
    EXPECT_EQ(countTold(ann, goods::Misfire), 0);
    EXPECT_EQ(useItem(ann, goods::Misfire, bob.name), result::NotEnoughItems);
    for (const Player* player : {&ann, &bob})
        EXPECT_EQ(player->room->await<ClientBuyuUsePropNotify>(room_msg::UsePropNotify).mute_remain_time(), 10u);

    // The clock stands still, so the jam lasts until it is advanced. The refused shot is free: the
    // next one leaves exactly 10 less than the starting gold.
    EXPECT_EQ(bob.shoot().result(), result::CannonJammed);
    server().advance(rules.misfireTime);
    EXPECT_EQ(bob.shoot().cur_game_gold(), rules.startGold - 10);
}

TEST_F(Items, ALightCannonFiresOnceAndPaysForEachFishOnce)
{
    rules.payback = 1000;
    const Player ann = atTable("ann");
    const Player bob = atTable("bob");
    useItem(ann, goods::LightCannon, ann.name);
    const std::uint32_t lightId = ann.room->await<ClientBuyuUsePropNotify>(room_msg::UsePropNotify).light_id();

    ClientBuyuLightHitFishReq touched;
    touched.set_light_id(lightId);
    const std::uint32_t small = spawn(ann, 0), large = spawn(ann, 14);
    // The large fish is listed twice and 9999 is no fish, so only two of the four entries pay.
    // Each is reported as kind 0, which is wrong for the large one.
    for (const std::uint32_t fish : {large, small, large, 9999u}) {
        touched.add_fish_id_list(fish);
        touched.add_fish_kind_list(0);
    }
    const auto report = [&] { return ann.room->ask<ClientBuyuLightHitFishRsp>(room_msg::LightHitFishReq, touched); };
    // This early report must not use up the cannon, as the same message has to succeed after the
    // shot.
    EXPECT_EQ(report().result(), result::BadRequest) << "not fired yet";

    ClientBuyuShootLightReq shot;
    shot.set_shoot_angle(10);
    shot.set_light_id(lightId);
    ann.room->send(room_msg::ShootLightReq, shot);
    // Fires the same cannon again; the single notice shows that the second request was ignored.
    ann.room->send(room_msg::ShootLightReq, shot);
    EXPECT_EQ(ann.room->takeCount(room_msg::ShootLightNotify), 1u);

    // Both fish pay by their real kinds, at the 10 gold of a rate 1 shot in the first room.
    const std::uint32_t worth = 10 * (rules.fish[0].rate + rules.fish[14].rate);
    EXPECT_EQ(report().get_gold(), worth);
    EXPECT_EQ(report().result(), result::BadRequest) << "reported already";
    EXPECT_EQ(gold(ann), rules.startGold + worth);
    EXPECT_EQ(bob.room->await<ClientBuyuLightHitFishNotify>(room_msg::LightHitFishNotify).get_gold(), worth);
    // Ann has the sum from her answer already, so the notice goes to Bob alone.
    EXPECT_EQ(ann.room->takeCount(room_msg::LightHitFishNotify), 0u);
}

using Rewards = ServerTest;

TEST_F(Rewards, ABigCatchBringsLevelsAndADropThatTheGameIsToldOf)
{
    rules.payback = 1000;
    rules.experiencePerLevel = 30;
    rules.dropOdds = 1;
    // A single possible drop, with odds of 1, makes the result predictable.
    rules.drops = {goods::Flower};
    rules.levelItems = {goods::LockBullet};
    rules.startItems = {};
    Player player = atTable("ann");
    const auto hit = player.shootAt(spawn(player, 22));
    EXPECT_EQ(hit.get_prop_type(), goods::Flower);

    // Counts as the client does: the shot's 10 gold off, the catch added, then the gold among the
    // gifts of both levels.
    std::uint64_t counted = rules.startGold - 10 + hit.get_gold();
    const auto levels = player.room->takeAll<ClientBuyuLevelUpNotify>(room_msg::LevelUpNotify);
    ASSERT_EQ(levels.size(), 2u) << "100 experience is 30 + 60 and 10 to spare";
    for (const auto& level : levels)
        for (const GiftInfo& gift : level.level_up_award().rewards())
            counted += gift.type() == goods::Gold ? gift.num() : 0;
    EXPECT_EQ(gold(player), counted);
    // One for each of the two levels, on top of none at the start.
    EXPECT_EQ(countTold(player, goods::LockBullet), 2);
    EXPECT_EQ(player.room->takeCount(room_msg::PropertyChangeNotify), 0u) << "the game would count it twice";

    player.shootAt(spawn(player, 13));
    // Each of the two catches dropped a flower, and the notice gives the total.
    EXPECT_EQ(countTold(player, goods::Flower), 2);
}

TEST_F(Rewards, AFinishedTaskGivesOneCardAndThenTheNextTask)
{
    rules.payback = 1000;
    // The first task wants two fish of kind 1, the second wants one.
    rules.tasks = {{"One", "", {{1, 2}}}, {"Two", "", {{1, 1}}}};
    Player player = atTable("ann");
    const auto draw = [&] { return player.room->ask<ReceiveTaskRewardRsp>(room_msg::TakeTaskRewardReq); };
    ViewTaskStatusReq button;
    button.set_flag(1);

    player.shootAt(spawn(player, 0));
    player.shootAt(spawn(player, 1));
    // The fish of kind 0 does not count, so two catches make a progress of 1 and the draw is still
    // refused.
    EXPECT_EQ(player.room->await<UpdateTaskProgressNotify>(room_msg::TaskProgressNotify).fish_list(0).fish_num(), 1u);
    EXPECT_EQ(draw().result(), result::NothingToClaim);
    player.shootAt(spawn(player, 1));
    // Sent without ask, because with a finished task the reply is a reward notice and not a
    // progress message.
    player.room->send(room_msg::TaskStatusReq, button);
    // Flag 2 comes from finishing the task and flag 1 from the button, in that order.
    for (const int markThenOpen : {2, 1})
        EXPECT_EQ(player.room->await<TaskRewardNotify>(room_msg::TaskRewardNotify).flag(), markThenOpen);

    // Copied before the draw. With the one prize added it must match the account, although two
    // draws were tried.
    Account expected = server().account(player.name);
    const auto answer = draw();
    const GiftInfo& prize = answer.rewards(answer.receive_idxs(0));
    expected.add(static_cast<goods::Type>(prize.type()), prize.num());
    EXPECT_EQ(draw().result(), result::NothingToClaim);
    EXPECT_EQ(server().account(player.name).holdings, expected.holdings);
    // The same button now answers with progress, as the next task is not finished.
    EXPECT_EQ(player.room->ask<UpdateTaskProgressNotify>(room_msg::TaskStatusReq, button).name(), "Two");
}

} // namespace
} // namespace server

/*
 * Plays at tables through the protocol and checks gold, fish, maps, robots and room limits against
 * what the clients are told. Most tests put players at a table, place fish with spawn or advance
 * the manual clock, then compare answers and notices with the accounts. Taking notices removes
 * them from the connection, so later counts cover only what came since. The payback test works on
 * the table directly instead.
 */
#include "protoc/CLIENT_BUYU_ADD_FISH_TRACE.pb.h"
#include "protoc/CLIENT_BUYU_CHANGE_SCENE.pb.h"
#include "protoc/CLIENT_BUYU_QUIT.pb.h"
#include "protoc/CLIENT_BUYU_SET_BULLET_RATE.pb.h"
#include "protoc/LOGINSRV_NO_GOLD_FREE_GIVE.pb.h"
#include "tests/server/ServerTest.h"

namespace server {

using namespace com_protocol;

namespace {

using Tables = ServerTest;

TEST_F(Tables, TwoPlayersSeeTheSameFishAndKeepMatchingBooks)
{
    rules.population = 30;
    // Puts levels out of reach, as their rewards would add gold that no shot or catch explains.
    rules.experiencePerLevel = 1'000'000;
    Player ann = atTable("ann");
    // Drops what Ann saw before Bob came, so that both lists begin with the same fish.
    ann.room->takeCount(room_msg::AddFishTraceNotify);
    Player bob = atTable("bob");
    ASSERT_EQ(bob.table.player_list_size(), 2);
    EXPECT_EQ(ann.room->await<ClientBuyuEnterTableNotify>(room_msg::EnterTableNotify).add_player().username(),
              bob.name);

    server().advance(60s);
    const auto spawns = ann.room->takeAll<ClientBuyuAddFishTraceNotify>(room_msg::AddFishTraceNotify);
    const auto seenByBob = bob.room->takeBodies(room_msg::AddFishTraceNotify);
    ASSERT_EQ(seenByBob.size(), spawns.size());

    // Each keeps Ann's gold as the game does: set by a shot, raised by a catch.
    std::uint64_t annCounts = rules.startGold, bobCounts = 0;
    // Shared by both players, because a bullet id must be unique at the table and not just for its
    // owner.
    std::set<std::uint32_t> bulletIds;
    int catches = 0;
    for (size_t i = 0; i < spawns.size(); ++i) {
        EXPECT_EQ(seenByBob[i], spawns[i].SerializeAsString());
        const auto shot = ann.shoot(2);
        ASSERT_EQ(shot.cur_game_gold(), annCounts - 20);
        EXPECT_TRUE(bulletIds.insert(shot.bullet_id()).second && bulletIds.insert(bob.shoot().bullet_id()).second);
        const auto hit = ann.hit(shot.bullet_id(), spawns[i].fish_start_id(), spawns[i].fish_type());
        // A shot sets the count and a catch adds to it: from 1000 gold, a shot at rate 2 leaves
        // 980, and a catch worth 60 makes 1040.
        annCounts = shot.cur_game_gold() + hit.get_gold();
        catches += hit.catch_fish_id_list_size();

        // The shot has to be read before the catches, since it overwrites the count that they
        // raise.
        bobCounts = bob.room->await<ClientBuyuShootBulletNotify>(room_msg::ShootBulletNotify).cur_game_gold();
        for (const auto& notice : bob.room->takeAll<ClientBuyuHitFishNotify>(room_msg::HitFishNotify))
            bobCounts += notice.get_gold();
        ASSERT_EQ(bobCounts, annCounts);
    }
    // Without a catch the loop would have compared nothing but the cost of shots.
    EXPECT_GT(catches, 0);
    EXPECT_EQ(gold(ann), annCounts);
    EXPECT_EQ(ann.room->takeCount(room_msg::HitFishNotify), 0u);
    EXPECT_EQ(ann.room->takeCount(room_msg::ShootBulletNotify), spawns.size()); // Bob's alone

    // Closes the connection without asking to quit, which must free the seat all the same.
    bob.room.reset();
    EXPECT_EQ(ann.room->await<ClientBuyuQuitNotify>(room_msg::QuitNotify).username(), bob.name);
}

TEST_F(Tables, ABulletCatchesOneLivingFishAtMost)
{
    rules.payback = 1000;
    Player ann = atTable("ann");
    Player bob = atTable("bob");
    // This kind comes as a group with consecutive ids, and spawn returns the first; fish + 1 below
    // is its neighbour.
    const std::uint32_t fish = spawn(ann, 2);
    const std::uint32_t first = ann.shoot(4).bullet_id(), second = ann.shoot().bullet_id();

    // Neither Bob's try nor the missing fish uses up the bullet, which still pays 4 * 10 times the
    // fish's rate afterwards.
    EXPECT_EQ(bob.hit(first, fish).get_gold(), 0u) << "another player's bullet";
    EXPECT_EQ(ann.hit(first, fish + 1000).get_gold(), 0u) << "no such fish";
    EXPECT_EQ(ann.hit(first, fish, 23).get_gold(), 40 * rules.fish[2].rate) << "paid as what it is, not as reported";
    EXPECT_EQ(ann.hit(first, fish + 1).get_gold(), 0u) << "the bullet is spent";
    EXPECT_EQ(ann.hit(second, fish).get_gold(), 0u) << "the fish is dead";
    // Hitting the dead fish did not spend the second bullet either.
    EXPECT_EQ(ann.hit(second, fish + 1).get_gold(), 10 * rules.fish[2].rate);

    const std::uint32_t hidden = spawn(ann, 12, Disguise::Cloud);
    // Three hits on one id: the first pays for the cloud, the second for the fish that was in it,
    // and the third finds nothing alive.
    for (const std::uint32_t rate : {rules.cloudRate, rules.fish[12].rate, 0u})
        EXPECT_EQ(ann.shootAt(hidden, 12).get_gold(), 10 * rate);
}

TEST_F(Tables, HitsPayBackAbout96Percent)
{
    constexpr int kShots = 30'000;
    // Exactly enough for 30,000 shots at 10 gold. As the whole stake is spent, what is left at the
    // end is the winnings, and dividing by the stake gives the payback.
    rules.startGold = kShots * 10;
    rules.experiencePerLevel = 1'000'000;
    const Player player = atTable("ann");
    // Played on the server's own thread: this many round trips would be slow.
    server().call([&](World& world) {
        Table& table = *world.tableOf(player.name);
        Seat& seat = *table.seatOf(player.name);
        for (int i = 0, fish = 0; i < kShots; ++i) {
            // Aims at the same fish until it is caught, then replaces it with one of kinds 0 to 2
            // in turn.
            if (!table.sea().find(fish, 0)) {
                table.sea().changeMap(); // forgets the caught ones
                fish = table.sea().spawn(i % 3);
            }
            table.shoot(seat, shotRequest(1));
            // The shot just before ensures that the seat has a bullet to take.
            table.hit(seat, hitRequest(seat.bullets.begin()->first, fish));
        }
    });
    EXPECT_NEAR(1.0 * gold(player) / rules.startGold, 0.96, 0.02);
}

TEST_F(Tables, TheSeaShowsEveryKindAndCyclesItsMaps)
{
    // Brings back the default population, which the fixture had set to 0.
    rules.population = Rules().population;
    Player player = inLobby("ann");
    // Takes the seat without reporting the scene ready, so that the ten minutes below can show
    // that no fish are announced until then.
    player.sit();
    server().advance(10min);
    EXPECT_EQ(player.room->takeCount(room_msg::AddFishTraceNotify), 0u) << "the scene is not up yet";
    player.reportSceneReady();
    server().advance(40min);

    std::set<std::uint32_t> kinds, categories;
    size_t formations = 0;
    int nextFreeId = 1;
    for (const auto& spawn : player.room->takeAll<ClientBuyuAddFishTraceNotify>(room_msg::AddFishTraceNotify)) {
        ASSERT_GE(spawn.fish_start_id(), nextFreeId);
        // Steps past the ids that a spawn may use: 292 for a formation, 9 for an ordinary group, 1
        // for a special fish. An ordinary group starting at 1 puts the next start at 10 or later.
        nextFreeId = spawn.fish_start_id() + (spawn.is_queue() ? 292 : spawn.special_fish_category() == 0 ? 9 : 1);
        formations += spawn.is_queue();
        categories.insert(spawn.special_fish_category());
        // The kind of a formation is left out, so each of the 24 kinds must also come by itself.
        if (!spawn.is_queue())
            kinds.insert(spawn.fish_type());
    }
    EXPECT_EQ(kinds.size(), 24u);
    EXPECT_EQ(categories.size(), 4u);

    const auto changes = player.room->takeAll<ClientBuyuChangeSceneNotify>(room_msg::ChangeSceneNotify);
    // Nine changes go once through the nine maps, so the cycle has wrapped at least once.
    ASSERT_GE(changes.size(), 9u);
    EXPECT_EQ(formations, changes.size());
    EXPECT_EQ(player.room->takeCount(room_msg::FormationOverNotify), changes.size());

    // A newcomer gets the map that the first player has counted to, and it does not change while they are loading.
    Player newcomer = inLobby("bob");
    newcomer.sit();
    // Counts on from the map the first player entered with: from map 3, ten changes lead to 13 % 9
    // = 4.
    EXPECT_EQ(newcomer.table.scene_id(), (player.table.scene_id() + changes.size()) % 9);
    server().advance(10min);
    EXPECT_EQ(player.room->takeCount(room_msg::ChangeSceneNotify), 0u);
}

TEST_F(Tables, RobotsArePlayedByOneClientAndMakeWayForPlayers)
{
    rules.minRobots = rules.maxRobots = 2;
    rules.payback = 1000;
    Player ann = atTable("ann");
    Player bob = atTable("bob");
    // Ann and two robots; Bob was not there yet when she got this list.
    ASSERT_EQ(ann.table.player_list_size(), 3);
    const auto robots = ann.room->takeAll<ClientProxyOtherNotify>(room_msg::RobotProxyNotify);
    ASSERT_EQ(robots.size(), 2u);

    ClientBuyuShootBulletProxyReq shot;
    *shot.mutable_creq() = shotRequest(1);
    // The robot is Ann's to play and Ann plays herself, so Bob may shoot for neither.
    for (const std::string& name : {robots[0].proxy_username(), ann.name}) {
        shot.set_proxy_username(name);
        bob.room->send(room_msg::ShootBulletProxyReq, shot);
    }
    EXPECT_EQ(bob.room->takeCount(room_msg::ShootBulletNotify), 0u) << "neither is Bob's to play";

    shot.set_proxy_username(robots[0].proxy_username());
    // Sent without ask, because shots and hits for a robot come back as notices and not as
    // answers.
    ann.room->send(room_msg::ShootBulletProxyReq, shot);
    ClientBuyuHitFishProxyReq hit;
    hit.set_proxy_username(shot.proxy_username());
    const auto bullet = ann.room->await<ClientBuyuShootBulletNotify>(room_msg::ShootBulletNotify);
    *hit.mutable_creq() = hitRequest(bullet.bullet_id(), spawn(ann, 0));
    ann.room->send(room_msg::HitFishProxyReq, hit);
    EXPECT_EQ(ann.room->await<ClientBuyuHitFishNotify>(room_msg::HitFishNotify).username(), shot.proxy_username());
    EXPECT_EQ(ann.room->takeCount(room_msg::ShootBulletRsp) + ann.room->takeCount(room_msg::HitFishRsp), 0u);
    // The robot paid for its own shot and kept its own catch.
    EXPECT_EQ(gold(ann), rules.startGold);

    EXPECT_EQ(ann.room->ask<ClientBuyuQuitRsp>(room_msg::QuitReq).result(), result::Ok);
    // With Ann gone, Bob's client is told to play both robots.
    EXPECT_EQ(bob.room->takeCount(room_msg::RobotProxyNotify), 2u);

    std::vector<Player> others;
    // Bob and the robots leave one seat free for c; d and e then take the robots' places. Bob, c,
    // d and e fill the table, so f goes to another.
    for (const char* device : {"c", "d", "e", "f"})
        others.push_back(atTable(device));
    EXPECT_EQ(bob.room->takeCount(room_msg::QuitNotify), 3u) << "Ann and both robots";
    EXPECT_EQ(others[2].table.table_id(), bob.table.table_id());
    EXPECT_NE(others[3].table.table_id(), bob.table.table_id());
}

TEST_F(Tables, RunningOutOfGoldLowersTheCannonAndThenOffersFreeGold)
{
    // The room's minimum falls along with the starting gold, or the player would not be let in.
    rules.startGold = rules.rooms[0].minGold = 130;
    rules.freeGoldPerDay = 1;
    Player player = atTable("ann");
    const auto takeFreeGold = [&] { return player.room->ask<ReceiveNoGoldFreeGiveRsp>(room_msg::TakeFreeGoldReq); };
    // The last rate times 10 is a multiple of 2^32, so a cost worked out in 32 bits would come to
    // 0.
    for (const std::uint32_t rate : {0u, 11u, 0x80000000u})
        EXPECT_EQ(player.shoot(rate).result(), result::BadRequest);
    EXPECT_EQ(player.shoot(10).cur_game_gold(), 30u);
    EXPECT_EQ(player.shoot(10).result(), result::NotEnoughGold);
    // A shot at rate 10 costs 100, but 130 - 100 leaves 30, which pays for rate 3 at most.
    EXPECT_EQ(player.room->await<ClientBuyuSetBulletRateNotify>(room_msg::SetBulletRateNotify).bullet_rate(), 3u);
    player.shoot(3);

    // Both shots fail for lack of gold, but the offer comes only once.
    player.shoot();
    player.shoot();
    const auto offers = player.room->takeAll<NoGoldFreeGiveRsp>(room_msg::FreeGoldOfferRsp);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].result(), result::Ok);
    EXPECT_LE(offers[0].times(), offers[0].amount());
    EXPECT_EQ(takeFreeGold().gold(), rules.freeGold);
    EXPECT_EQ(takeFreeGold().result(), result::NothingToClaim);
    EXPECT_EQ(gold(player), rules.freeGold);

    // Gold is among the holdings, so the player is poor again and the day's limit is all that
    // refuses the request.
    edit(player, [](Account& account) { account.holdings.clear(); });
    EXPECT_EQ(takeFreeGold().result(), result::NoFreeGoldLeft);
    // Makes the last gift look a day old, which opens a new allowance.
    edit(player, [](Account& account) { --account.freeGoldDay; });
    EXPECT_EQ(takeFreeGold().result(), result::Ok);
}

TEST_F(Tables, PassingARoomsLimitMovesThePlayerUp)
{
    Player player = atTable("ann");
    // Added to the starting gold, this lies above the room's limit.
    edit(player, [&](Account& account) { account.add(goods::Gold, rules.rooms[0].maxGold); });
    // The limit is looked at as time passes, so the clock has to move before the notice comes.
    server().advance(5s);
    EXPECT_EQ(player.room->takeCount(room_msg::GoldLimitNotify), 1u);
    player.room->send(room_msg::GoldLimitQuitReq);
    EXPECT_EQ(player.room->takeCount(room_msg::GoldLimitQuitRsp), 1u);
    player.sit(1);
    const std::uint64_t before = gold(player);
    // A rate 1 shot costs what the second room charges, which shows that the player really moved.
    EXPECT_EQ(player.shoot().cur_game_gold(), before - rules.rooms[1].rate);
}

} // namespace
} // namespace server

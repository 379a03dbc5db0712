// Every number that shapes the game. The defaults are what players get; a test changes what it needs before it starts
// the server, or later through Server::call.
#pragma once

#include "server/Goods.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace server {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

constexpr std::uint32_t kSeatCount = 4;
constexpr std::uint32_t kFishKinds = 24;
constexpr std::uint32_t kMapCount = 9;
constexpr std::uint32_t kMaxBulletRate = 10;
constexpr std::uint32_t kNoGoldLimit = 0xFFFFFFFF;

struct RoomRule {
    std::uint32_t id;
    std::uint32_t rate; // gold per bullet at the lowest cannon level; also the room's name
    std::uint32_t minGold;
    std::uint32_t maxGold;
    std::uint32_t firstMap; // a new table opens on the sea that the room's card promises
};

struct FishRule {
    std::uint32_t rate;   // a catch pays this many times the bullet's cost
    std::uint32_t weight; // how often the kind appears, relative to the others
    double groupSize = 1; // how many fish the client draws for one spawn, on average
};

struct FormationRule {
    std::uint32_t id;
    Duration length;        // until it thins out and ordinary fish return
    bool startsFar = false; // a screen's width away, so that a few ordinary fish must fill the wait
};

struct TaskRule {
    struct Goal {
        std::uint32_t kind;
        std::uint32_t count;
    };
    std::string name;
    std::string description;
    std::vector<Goal> goals;
};

struct Rules {
    // For tests
    std::optional<std::uint64_t> seed;
    bool manualClock = false;         // the tables' time moves only by Server::advance
    bool cheapPasswordHashes = false; // microseconds a hash, and no protection

    // Accounts
    std::uint32_t startGold = 10'000;
    std::vector<Gift> startItems = {{goods::Trumpet, 3},   {goods::LightCannon, 3}, {goods::Flower, 5},
                                    {goods::Misfire, 3},   {goods::Slipper, 5},     {goods::AutoFire, 5},
                                    {goods::LockBullet, 5}};
    std::vector<std::uint32_t> signinGold = {1000, 1500, 2000, 2500, 3000, 4000, 6000}; // by day of the cycle
    bool signedInAtStart = false; // new accounts have taken their first day's gold, so no dialog greets them
    std::uint32_t freeGold = 2000;
    std::uint32_t freeGoldBelow = 1000; // offered to those who own less: all whom the first room turns away
    std::uint32_t freeGoldPerDay = 5;
    std::chrono::seconds freeGoldWait = 3s;
    Gift videoRewardWhenBroke = {goods::Gold, 3000};
    Gift videoRewardAfterCatch = {goods::LightCannon, 1};
    std::uint32_t giftGold = 500; // what one friend can give another, once a day

    // Rooms and seats
    std::vector<RoomRule> rooms = {{101, 10, 1000, 100'000, 0},
                                   {102, 50, 20'000, 500'000, 1},
                                   {103, 200, 100'000, 2'000'000, 2},
                                   {104, 1000, 500'000, kNoGoldLimit, 8}};
    std::array<std::uint32_t, kSeatCount> seatOrder = {0, 3, 1, 2}; // robots start at the far end; 1 and 2 are on top
    std::uint32_t minRobots = 1;
    std::uint32_t maxRobots = 2;

    // The sea
    std::array<FishRule, kFishKinds> fish = {
        {{2, 10, 5.7}, {2, 16, 2.5}, {3, 16, 2.5}, {4, 10, 4}, {5, 12, 2.5}, {6, 12, 2.5}, {7, 10},  {8, 8},
         {9, 7},       {10, 5},      {12, 4},      {15, 6},    {18, 5},      {20, 3},      {25, 2},  {30, 3},
         {35, 3},      {40, 2},      {50, 1},      {60, 1},    {70, 1},      {80, 1},      {100, 0}, {120, 0}}};
    std::vector<std::uint32_t> bosses = {22, 23};
    // Formation 5 is left out: it is a mere four fish.
    std::vector<FormationRule> formations = {{0, 26s}, {1, 24s},       {2, 22s}, {3, 24s},       {4, 27s},
                                             {6, 11s}, {7, 38s, true}, {8, 9s},  {9, 34s, true}, {10, 34s, true}};
    std::uint32_t population = 40; // the fish aimed at; 0: only what a test spawns
    double ornamentOdds = 0.04;
    double cloudOdds = 0.03;
    Duration bossInterval = 80s; // the first on a map comes after half of it
    Duration mapInterval = 210s;
    Duration mapSlide = 3s;

    // Catches
    double payback = 0.96;          // 0 catches nothing, 1000 everything
    std::uint32_t cloudRate = 2;    // lifting a cloud pays like a small fish
    std::uint32_t lightPower = 60;  // a beam is worth this many bullets
    std::uint32_t bigFishRate = 20; // from this rate up, a fish may drop something, and a beam wounds it
    double dropOdds = 0.2;
    std::vector<goods::Type> drops = {goods::Voucher,     goods::Voucher,    goods::PhoneCard, goods::Trumpet,
                                      goods::LightCannon, goods::LockBullet, goods::AutoFire,  goods::Flower};

    // Items
    std::chrono::seconds autoFireTime = 300s;
    std::chrono::seconds lockBulletTime = 30s;
    std::chrono::seconds misfireTime = 10s;

    // Levels and tasks. A catch gives as much experience as its rate.
    std::uint32_t maxLevel = 99;
    std::uint32_t experiencePerLevel = 150; // level n takes n times this
    std::uint32_t goldPerLevel = 200;       // reaching level n gives n times this, and one of levelItems
    std::vector<goods::Type> levelItems = {goods::LightCannon, goods::LockBullet, goods::AutoFire};
    std::vector<TaskRule> tasks = {{"First catch", "Net a few of the smallest fish.", {{0, 5}, {1, 5}}},
                                   {"Reef patrol", "Catch the bright fish of the reef.", {{2, 8}, {3, 5}, {5, 4}}},
                                   {"Quick hands", "Catch the ones that swim alone.", {{6, 3}, {8, 3}}},
                                   {"Slow and steady", "Go after sturdier prey.", {{4, 8}, {9, 2}, {10, 1}}},
                                   {"Rare colours", "Collect some rarer fish.", {{7, 3}, {11, 2}, {12, 2}}},
                                   {"Big game", "Bring in something large.", {{13, 1}, {15, 1}, {16, 1}}}};
    std::vector<Gift> taskCards = {
        {goods::Gold, 3000}, {goods::LightCannon, 2}, {goods::Voucher, 5}, {goods::PhoneCard, 2}};

    std::uint32_t experienceNeeded(std::uint32_t level) const { return level * experiencePerLevel; }
};

} // namespace server

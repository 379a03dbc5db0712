/*
 * Adds a fixed roster of robot accounts, with traits worked out from their place in the list, and
 * picks a random one that sits at no table.
 */
#include "server/table/Robots.h"

#include "server/World.h"

namespace server {
namespace {

constexpr std::array kNicknames = {"Captain Finn", "Marina",    "Old Salt", "Coral",    "Harpoon Hal", "Pearl",
                                   "Barnacle Ben", "Sandy Bay", "Skipper",  "Lucky Lu", "Reef Rick",   "Misty"};
constexpr std::uint32_t kPortraits = 12;

} // namespace

void createRobots(Books& books)
{
    for (std::uint32_t i = 0; i < kNicknames.size(); ++i) {
        // Rank 3 becomes robot3, Old Salt, with 3170 * 9 = 28530 gold, 21 % 19 = 2 phone cards,
        // level 8 and a phone credit of 30. Wealth thus grows with the square of the rank.
        const std::uint32_t rank = i + 1;
        books.add({.username = "robot" + std::to_string(rank),
                   .isRobot = true,
                   .nickname = kNicknames[i],
                   .portrait = i % kPortraits,
                   .sex = static_cast<std::int32_t>(i % 2),
                   .city = rank * 10000 + 1, // the first city of a country each
                   .holdings = {{goods::Gold, 3170 * rank * rank}, {goods::PhoneCard, rank * 7 % 19}},
                   .level = 2 + rank * 2,
                   .phoneCredit = rank % 5 * 10});
    }
}

Account* findIdleRobot(World& world)
{
    std::vector<Account*> idle;
    for (auto& [username, account] : world.books().accounts())
        if (account.isRobot && !world.tableOf(username))
            idle.push_back(&account);
    return idle.empty() ? nullptr : world.random().oneOf(idle);
}

} // namespace server

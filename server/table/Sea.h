// The fish and the map of one table, which owns it. The server sends only seeds and kinds; the clients work out how
// many fish those make and where they swim. So the sea sets a block of ids aside for each spawn, and estimates how
// full it is from the kinds' average group sizes.
#pragma once

#include "server/Client.h"
#include "server/Rules.h"

#include <deque>
#include <set>

namespace server {

// The values are those of the notice's special_fish_category.
enum class Disguise : std::uint32_t { None = 0, Buoy = 1, Glasses = 2, Cloud = 3 };

class Sea {
public:
    // Gets each notice for the table's clients; the message is null when the notice has no body.
    using Announcer = std::function<void(room_msg::Id, const Message*)>;

    struct Target {
        std::uint32_t id;
        std::uint32_t kind;
        std::uint32_t rate;
        bool underCloud;
    };

    Sea(World& world, std::uint32_t map, Announcer announce);

    std::uint32_t map() const { return m_map; }

    // The first call starts the clock for bosses and maps.
    void tick(bool mayChangeMap);

    // These two return the id of the first fish.
    std::uint32_t spawn(std::uint32_t kind, Disguise disguise = Disguise::None);
    std::uint32_t spawnFormation(std::uint32_t formation);

    // Slides to the next map, which a formation then crosses.
    void changeMap();

    // The fish that a client reports, unless it is caught or long gone. Only in a formation is the reported kind
    // believed, which is harmless: every kind pays back the same.
    std::optional<Target> find(std::uint32_t id, std::uint32_t reportedKind) const;

    // Takes a fish out of the sea, or only its cloud.
    void take(const Target& target);

private:
    enum class Phase { Still, Ordinary, Sliding, Formation };

    struct Shoal {
        std::uint32_t firstId;
        std::uint32_t idCount;
        std::optional<std::uint32_t> kind; // a formation has many
        bool underCloud;
        double expectedSize;
        Duration born;
        std::set<std::uint32_t> caught;

        bool holds(std::uint32_t id) const { return id - firstId < idCount; }
    };

    std::uint32_t release(Shoal shoal, std::uint32_t type, Disguise disguise);
    void beginOrdinary();
    void beginFormation();
    void spawnOpening();
    void restock();
    void spawnAtRandom();
    double estimatedPopulation() const;

    World& m_world;
    const Rules& m_rules;
    Announcer m_announce;
    std::uint32_t m_map;
    std::deque<Shoal> m_shoals;
    std::uint32_t m_nextId = 1;
    Phase m_phase = Phase::Still;
    Duration m_phaseStart{};
    Duration m_formationLength{};
    Duration m_lastSpawn{};
    Duration m_lastBoss{};
};

} // namespace server

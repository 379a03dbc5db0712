/*
 * Decides when fish, bosses, formations and map changes appear at a table, and announces them as
 * seeds and id ranges. The tick drives a cycle: an ordinary phase with restocking, a slide to the
 * next map, a formation, and then the ordinary phase again. Everything spawned passes through
 * release(), which reserves the ids, records the shoal and sends the notice. A reported hit is
 * looked up with find(), and its result is handed to take() when the fish is won.
 */
#include "server/table/Sea.h"

#include "protoc/CLIENT_BUYU_ADD_FISH_TRACE.pb.h"
#include "protoc/CLIENT_BUYU_CHANGE_SCENE.pb.h"
#include "server/World.h"

namespace server {
namespace {

// What the clients' path generator makes at most.
constexpr std::uint32_t kMaxGroupSize = 9;
constexpr std::uint32_t kMaxFormationSize = 292;

constexpr Duration kTypicalCrossing = 18s;
constexpr Duration kLongestCrossing = 120s;
constexpr Duration kSpawnGap = 400ms; // keeps a refill from arriving, and later leaving, as one wave
constexpr int kOpeningSpawns = 14;

// The kinds that the ornaments are drawn for, and those worth hiding under a cloud.
constexpr std::uint32_t kBuoyKind = 9, kGlassesKind = 10;
constexpr std::uint32_t kFirstCloudKind = 9, kLastCloudKind = 16;

} // namespace

Sea::Sea(World& world, std::uint32_t map, Announcer announce)
    : m_world(world), m_rules(world.rules()), m_announce(std::move(announce)), m_map(map)
{}

void Sea::tick(bool mayChangeMap)
{
    const Duration now = m_world.now();
    // Shoals are added at the back as they are born, so the oldest is in front and the loop can
    // stop at the first young one. After this, find() no longer knows their ids.
    while (!m_shoals.empty() && now - m_shoals.front().born > kLongestCrossing)
        m_shoals.pop_front();

    const Duration inPhase = now - m_phaseStart;
    switch (m_phase) {
    case Phase::Still: beginOrdinary(); break;
    // While a map change is due but not allowed, the phase goes on and keeps restocking.
    case Phase::Ordinary:
        if (mayChangeMap && inPhase >= m_rules.mapInterval)
            changeMap();
        else
            restock();
        break;
    case Phase::Sliding:
        if (inPhase >= m_rules.mapSlide)
            beginFormation();
        break;
    case Phase::Formation:
        if (inPhase >= m_formationLength) {
            m_announce(room_msg::FormationOverNotify, nullptr);
            beginOrdinary();
        }
        break;
    }
}

void Sea::beginOrdinary()
{
    m_phase = Phase::Ordinary;
    m_phaseStart = m_world.now();
    // The first boss comes half an interval into the phase: with 60 s between bosses, after 30 s.
    m_lastBoss = m_phaseStart - m_rules.bossInterval / 2;
    spawnOpening();
}

void Sea::beginFormation()
{
    const FormationRule& formation = m_world.random().oneOf(m_rules.formations);
    m_phase = Phase::Formation;
    m_phaseStart = m_world.now();
    m_formationLength = formation.length;
    spawnFormation(formation.id);
    // The formation has an expected size of 0, so it does not use up the population that
    // spawnOpening() may fill.
    if (formation.startsFar)
        spawnOpening();
}

void Sea::spawnOpening()
{
    for (int i = 0; i < kOpeningSpawns && estimatedPopulation() < m_rules.population; ++i)
        spawnAtRandom();
}

void Sea::restock()
{
    const Duration now = m_world.now();
    // A boss goes before a refill and ignores the population. It also sets m_lastSpawn, so the
    // next refill waits out the gap.
    if (now - m_lastBoss >= m_rules.bossInterval) {
        m_lastBoss = now;
        spawn(m_world.random().oneOf(m_rules.bosses));
    } else if (now - m_lastSpawn >= kSpawnGap && estimatedPopulation() < m_rules.population) {
        spawnAtRandom();
    }
}

double Sea::estimatedPopulation() const
{
    double population = 0;
    for (const Shoal& shoal : m_shoals) {
        // Paths differ in length: a shoal counts in full for half a typical crossing, then fades over a whole one.
        const double crossings = (m_world.now() - shoal.born) * 1.0 / kTypicalCrossing;
        // The expected size is an average, so more fish may be caught than expected, and the
        // maximum stops such a shoal from counting below zero.
        population += std::max(0.0, shoal.expectedSize - shoal.caught.size()) * std::clamp(1.5 - crossings, 0.0, 1.0);
    }
    return population;
}

void Sea::spawnAtRandom()
{
    Random& random = m_world.random();
    // The cloud is tried when the ornament fails, so odds of 0.1 and 0.2 give clouds 0.9 * 0.2 =
    // 18% of these spawns.
    if (random.chance(m_rules.ornamentOdds)) {
        random.chance(0.5) ? spawn(kBuoyKind, Disguise::Buoy) : spawn(kGlassesKind, Disguise::Glasses);
    } else if (random.chance(m_rules.cloudOdds)) {
        spawn(random.between(kFirstCloudKind, kLastCloudKind), Disguise::Cloud);
    } else {
        // A kind enters the draw as often as its weight says: 3 gives it three lots, and 0 leaves
        // it out.
        std::vector<std::uint32_t> lots;
        for (std::uint32_t kind = 0; kind < kFishKinds; ++kind)
            lots.insert(lots.end(), m_rules.fish[kind].weight, kind);
        spawn(random.oneOf(lots));
    }
}

std::uint32_t Sea::spawn(std::uint32_t kind, Disguise disguise)
{
    // A disguised fish swims alone and needs one id. Other spawns reserve the largest group,
    // whatever size the clients make of the seed.
    const bool alone = disguise != Disguise::None;
    return release({.idCount = alone ? 1 : kMaxGroupSize,
                    .kind = kind,
                    .underCloud = disguise == Disguise::Cloud,
                    .expectedSize = alone ? 1 : m_rules.fish.at(kind).groupSize},
                   kind, disguise);
}

std::uint32_t Sea::spawnFormation(std::uint32_t formation)
{
    return release({.idCount = kMaxFormationSize}, formation, Disguise::None);
}

std::uint32_t Sea::release(Shoal shoal, std::uint32_t type, Disguise disguise)
{
    // Blocks never overlap: if the first spawn takes ids 1 to 9, a formation after it takes 10 to
    // 301, and the next starts at 302.
    shoal.firstId = m_nextId;
    m_nextId += shoal.idCount;
    shoal.born = m_lastSpawn = m_world.now();
    m_shoals.push_back(shoal);

    com_protocol::ClientBuyuAddFishTraceNotify notice;
    notice.set_rand_seed(m_world.random().below(INT32_MAX));
    // Tests whether a kind is present, not whether it is zero, so this is true for formations
    // alone.
    notice.set_is_queue(!shoal.kind);
    notice.set_fish_start_id(shoal.firstId);
    notice.set_fish_type(type);
    notice.set_special_fish_category(static_cast<std::uint32_t>(disguise));
    m_announce(room_msg::AddFishTraceNotify, &notice);
    return shoal.firstId;
}

void Sea::changeMap()
{
    m_map = (m_map + 1) % kMapCount;
    // Fish of the old map can no longer be found, and m_nextId runs on, so late reports of them do
    // not match new fish.
    m_shoals.clear();
    m_phase = Phase::Sliding;
    m_phaseStart = m_world.now();

    com_protocol::ClientBuyuChangeSceneNotify notice;
    notice.set_scene_id(m_map);
    notice.set_is_flooding(1);
    notice.set_flooding_time(m_rules.mapSlide.count());
    m_announce(room_msg::ChangeSceneNotify, &notice);
}

std::optional<Sea::Target> Sea::find(std::uint32_t id, std::uint32_t reportedKind) const
{
    for (const Shoal& shoal : m_shoals) {
        const std::uint32_t kind = shoal.kind.value_or(reportedKind);
        // An id below the block wraps round to a huge number in holds() and fails its single
        // comparison. The kind is checked before it indexes the rules, as it may come from the
        // client.
        if (shoal.holds(id) && !shoal.caught.contains(id) && kind < kFishKinds)
            return Target{id, kind, shoal.underCloud ? m_rules.cloudRate : m_rules.fish[kind].rate, shoal.underCloud};
    }
    return std::nullopt;
}

void Sea::take(const Target& target)
{
    // The first take of a clouded fish clears the cloud and leaves the fish to be found again at
    // its own rate. The second records it as caught.
    for (Shoal& shoal : m_shoals)
        if (shoal.holds(target.id) && !std::exchange(shoal.underCloud, false))
            shoal.caught.insert(target.id);
}

} // namespace server

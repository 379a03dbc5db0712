// The table's bullets: what a shot costs, and what a hit wins.

#include "protoc/CLIENT_BUYU_HIT_FISH.pb.h"
#include "protoc/CLIENT_BUYU_SET_BULLET_RATE.pb.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"
#include "server/books/Profile.h"
#include "server/table/Progress.h"
#include "server/table/Table.h"

namespace server {
namespace {

using namespace com_protocol;

// Hits take their bullet out of the seat's map, but a miss leaves its entry behind. This cap is
// what keeps the map from growing: storing a 257th bullet makes shoot() drop the first entry.
constexpr size_t kMaxBulletsInFlight = 256; // clients do not report misses
constexpr Duration kFreeGoldOfferGap = 3s;  // a held finger asks five times a second

bool isBulletRate(std::uint32_t rate)
{
    // Zero has to be refused, as it would price a shot at 0 gold.
    return rate >= 1 && rate <= kMaxBulletRate;
}

} // namespace

// The requester gets its answer before the notice goes out. A refused rate leaves the seat's rate
// as it was and announces nothing.
void Table::setBulletRate(Seat& seat, const ClientBuyuSetBulletRateReq& request)
{
    ClientBuyuSetBulletRateRsp answer;
    answer.set_result(isBulletRate(request.bullet_rate()) ? result::Ok : result::BadRequest);
    seat.answer(room_msg::SetBulletRateRsp, answer);
    if (answer.result() == result::Ok) {
        seat.bulletRate = request.bullet_rate();
        announceBulletRate(seat);
    }
}

void Table::announceBulletRate(const Seat& seat)
{
    ClientBuyuSetBulletRateNotify notice;
    notice.set_set_bullet_username(seat.account->username);
    notice.set_bullet_rate(seat.bulletRate);
    broadcast(room_msg::SetBulletRateNotify, notice);
}

// The gold is spent last, so a malformed or jammed shot costs nothing. The price comes from the
// rate in the request, not from seat.bulletRate: rate 5 in a room of rate 10 costs 50.
int Table::chargeForShot(Seat& seat, const ClientBuyuShootBulletReq& request)
{
    // The angle is passed on to the other players in the notice, so NaN and infinity are stopped
    // here.
    if (!isBulletRate(request.bullet_rate()) || !std::isfinite(request.shoot_angle()))
        return result::BadRequest;
    if (m_world.now() < seat.jammedUntil)
        return result::CannonJammed;
    if (seat.account->spend(goods::Gold, request.bullet_rate() * m_room.rate))
        return result::Ok;
    helpOutOfGold(seat);
    return result::NotEnoughGold;
}

// The client shows nothing for a refused shot, so the cannon would just seem broken.
void Table::helpOutOfGold(Seat& seat)
{
    // Whole division: 250 gold in a room of rate 100 affords rate 2, and 99 gold affords 0. As the
    // shot has just proved too dear, the result lies below the requested rate and so within
    // kMaxBulletRate.
    const std::uint64_t affordableRate = seat.account->gold() / m_room.rate;
    // A seat without a client is a robot. It gets new funds and keeps its rate.
    if (!seat.client) {
        fundRobot(*seat.account);
    } else if (affordableRate > 0) {
        seat.bulletRate = affordableRate;
        announceBulletRate(seat);
    } else if (m_world.now() >= seat.nextFreeGoldOffer) {
        // Set before the offer, so that further refused shots within the gap offer nothing.
        seat.nextFreeGoldOffer = m_world.now() + kFreeGoldOfferGap;
        offerFreeGold(*seat.client);
    }
}

void Table::shoot(Seat& seat, const ClientBuyuShootBulletReq& request)
{
    ClientBuyuShootBulletRsp answer;
    answer.set_result(chargeForShot(seat, request));
    if (answer.result() != result::Ok)
        return seat.answer(room_msg::ShootBulletRsp, answer);

    // The light cannon draws its ids from the same counter, so bullets and lights at this table
    // are numbered in one sequence.
    const std::uint32_t bulletId = m_nextShotId++;
    // The price paid is kept with the bullet. A hit is then worth what the shot cost, even if the
    // seat changes its rate while the bullet flies.
    seat.bullets[bulletId] = request.bullet_rate() * m_room.rate;
    if (seat.bullets.size() > kMaxBulletsInFlight)
        seat.bullets.erase(seat.bullets.begin());

    // Generic, because the answer and the notice are unrelated types with the same setters. The
    // gold it reads is what remains after the charge.
    const auto describeShot = [&](auto& message) {
        message.set_bullet_id(bulletId);
        message.set_shoot_angle(request.shoot_angle());
        message.set_bullet_rate(request.bullet_rate());
        message.set_cur_game_gold(seat.account->gold());
        if (request.has_bullet_type()) {
            message.set_bullet_type(request.bullet_type());
            message.set_fish_id(request.fish_id());
        }
    };
    describeShot(answer);
    seat.answer(room_msg::ShootBulletRsp, answer);

    ClientBuyuShootBulletNotify notice;
    notice.set_shoot_username(seat.account->username);
    describeShot(notice);
    broadcast(room_msg::ShootBulletNotify, notice, &seat);
}

// The odds balance the prize: at a payback of 0.9 a fish of rate 20 is caught by one bullet with a
// chance of 0.045, and 20 times that returns 0.9 of the bullet's price. A caught fish leaves the
// sea here, so callers must not try it again.
bool Table::tryCatch(const Sea::Target& target, double bullets)
{
    if (!m_world.random().chance(bullets * m_rules.payback / target.rate))
        return false;
    m_sea.take(target);
    return true;
}

std::optional<goods::Type> Table::rollDrop(const Seat& seat, const Sea::Target& target)
{
    // The dice are rolled last, for a client's big fish only. Robots get no drop, and hit() relies
    // on that when it uses seat.client after one.
    if (!seat.client || target.rate < m_rules.bigFishRate || !m_world.random().chance(m_rules.dropOdds))
        return std::nullopt;
    return m_world.random().oneOf(m_rules.drops);
}

void Table::countCatch(const Seat& seat, const Sea::Target& target)
{
    // Works on the copy in target, since the fish itself has already left the sea. A fish under
    // the cloud still pays its gold but is not recorded.
    if (seat.client && !target.underCloud)
        recordCatch(*seat.client, target.kind);
}

// A bullet that touches several fish is reported once for each. It gets one chance, at the first that is still alive.
void Table::hit(Seat& seat, const ClientBuyuHitFishReq& request)
{
    ClientBuyuHitFishRsp answer;
    // A miss is no error: the result stays Ok and the gold of 0 tells the client that nothing was
    // caught.
    answer.set_result(result::Ok);
    answer.set_bullet_id(request.bullet_id());
    answer.set_get_gold(0);

    const bool namesFish = request.fish_id_list_size() > 0 && request.fish_kind_list_size() > 0;
    // The fish is looked up before the bullet is touched. A report whose first fish is already
    // gone leaves the bullet in the map, for the next report of the same bullet.
    const auto target = namesFish ? m_sea.find(request.fish_id_list(0), request.fish_kind_list(0)) : std::nullopt;
    if (!target)
        return seat.answer(room_msg::HitFishRsp, answer);
    // Extracting uses the bullet up whether or not the catch succeeds, so a repeated report of the
    // same id finds nothing and wins nothing.
    const auto bullet = seat.bullets.extract(request.bullet_id());
    if (!bullet || !tryCatch(*target, 1))
        return seat.answer(room_msg::HitFishRsp, answer);

    // The stored price already includes the room's rate: a bullet of 50 gold and a fish of rate 20
    // give 1000.
    const std::uint32_t gold = bullet.mapped() * target->rate;
    const auto drop = rollDrop(seat, *target);
    seat.account->add(goods::Gold, gold);
    if (drop)
        seat.account->add(*drop, 1);

    const auto describeCatch = [&](auto& message) {
        message.set_bullet_id(request.bullet_id());
        message.add_catch_fish_id_list(target->id);
        message.add_catch_fish_kind_list(target->kind);
        message.set_get_gold(gold);
        if (drop)
            message.set_get_prop_type(*drop);
    };
    describeCatch(answer);
    seat.answer(room_msg::HitFishRsp, answer);
    if (drop && goods::isItem(*drop)) // the client counts only the currencies by itself
        sendItemCounts(*seat.client);

    ClientBuyuHitFishNotify notice;
    notice.set_username(seat.account->username);
    describeCatch(notice);
    broadcast(room_msg::HitFishNotify, notice, &seat);
    countCatch(seat, *target);
}

} // namespace server

// The table's items, and the light cannon's course: loaded by its item, fired once, its catch reported once.

#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/books/Profile.h"
#include "server/table/Table.h"

namespace server {
namespace {

using namespace com_protocol;

// Decides both whether the item can be used at all and whether the target suits it. Unknown
// numbers are refused here, before useItem casts the number to goods::Type.
bool isFitTarget(std::uint32_t item, const Seat& user, const Seat* target)
{
    switch (item) {
    case goods::Flower:
    case goods::Misfire:
    // These need another player's seat. useItem follows the target pointer for Misfire without a
    // further check, so a null target must not get past this line.
    case goods::Slipper: return target && target != &user;
    case goods::Trumpet:
    case goods::LightCannon:
    case goods::AutoFire:
    case goods::LockBullet: return true;
    default: return false;
    }
}

// A robot owns no items, and is lent the one that clients make it ask for.
bool payForItem(const Seat& seat, goods::Type item)
{
    // The robot's loan takes nothing from its account, and any other item is refused to it.
    return seat.client ? seat.account->spend(item, 1) : item == goods::LightCannon;
}

// The living fish among those reported, each once, cheapest first.
std::vector<Sea::Target> targetsOf(const ClientBuyuLightHitFishReq& request, const Sea& sea)
{
    std::vector<Sea::Target> targets;
    // Without this set, a fish listed twice would take two shares of the beam and could be paid
    // for twice.
    std::set<std::uint32_t> seen;
    // The two lists are read in parallel, id with kind. A surplus in the longer one is ignored.
    for (int i = 0; i < std::min(request.fish_id_list_size(), request.fish_kind_list_size()); ++i) {
        const auto target = sea.find(request.fish_id_list(i), request.fish_kind_list(i));
        if (target && seen.insert(target->id).second)
            targets.push_back(*target);
    }
    // hitWithLight needs this order to hand on what small fish leave over. Fish of equal rate keep
    // the order of the report.
    std::stable_sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.rate < b.rate; });
    return targets;
}

} // namespace

void Table::useItem(Seat& seat, const ClientBuyuUsePropReq& request)
{
    Seat* target = seatOf(request.dst_username());
    ClientBuyuUsePropRsp answer;
    answer.set_prop_type(request.prop_type());
    answer.set_result(result::Ok);
    // The target is checked before the payment, so an unfit use costs no item.
    if (!isFitTarget(request.prop_type(), seat, target))
        answer.set_result(result::BadRequest);
    else if (!payForItem(seat, static_cast<goods::Type>(request.prop_type())))
        answer.set_result(result::NotEnoughItems);
    seat.answer(room_msg::UsePropRsp, answer);
    if (answer.result() != result::Ok)
        return;
    if (seat.client)
        sendItemCounts(*seat.client);

    ClientBuyuUsePropNotify notice;
    notice.set_prop_type(request.prop_type());
    notice.set_src_username(seat.account->username);
    // A light cannon or trumpet may be used without a target, and then the field stays unset.
    if (target)
        notice.set_dst_username(target->account->username);
    switch (request.prop_type()) {
    case goods::LightCannon:
        // A new id replaces the previous one, so using a second item before the first light is
        // finished makes the first id invalid. Clearing lightFired matters too: otherwise the new
        // light could report a catch before it is shot.
        seat.lightId = m_nextShotId++;
        seat.lightFired = false;
        notice.set_light_id(seat.lightId);
        break;
    case goods::Misfire:
        // chargeForShot refuses the target's shots until then. A second misfire sets the end anew
        // from now and does not add to the time left.
        target->jammedUntil = m_world.now() + m_rules.misfireTime;
        notice.set_mute_remain_time(m_rules.misfireTime.count());
        break;
    // These two show nothing to the other players, whose clients would only log an error.
    case goods::AutoFire:
        notice.set_auto_bullet_secs(m_rules.autoFireTime.count());
        return seat.answer(room_msg::UsePropNotify, notice);
    case goods::LockBullet:
        notice.set_lock_bullet_secs(m_rules.lockBulletTime.count());
        return seat.answer(room_msg::UsePropNotify, notice);
    }
    broadcast(room_msg::UsePropNotify, notice);
}

void Table::shootLight(Seat& seat, const ClientBuyuShootLightReq& request)
{
    // lightId is 0 while nothing is loaded. The first test keeps a request with light_id 0 from
    // matching an empty cannon.
    const bool isLoaded = seat.lightId != 0 && request.light_id() == seat.lightId;
    // A second touch can be sent before the first one's beam is drawn; that deserves no error box.
    if (isLoaded && seat.lightFired)
        return;
    ClientBuyuShootLightRsp answer;
    answer.set_result(isLoaded && std::isfinite(request.shoot_angle()) ? result::Ok : result::BadRequest);
    answer.set_light_id(request.light_id());
    answer.set_shoot_angle(request.shoot_angle());
    seat.answer(room_msg::ShootLightRsp, answer);
    if (answer.result() != result::Ok)
        return;

    // The id stays in place after the shot, because hitWithLight still has to match the catch
    // against it.
    seat.lightFired = true;
    ClientBuyuShootLightNotify notice;
    notice.set_shoot_username(seat.account->username);
    notice.set_shoot_angle(request.shoot_angle());
    notice.set_light_id(seat.lightId);
    broadcast(room_msg::ShootLightNotify, notice);
}

void Table::hitWithLight(Seat& seat, const ClientBuyuLightHitFishReq& request)
{
    ClientBuyuLightHitFishRsp answer;
    answer.set_light_id(request.light_id());
    answer.set_get_gold(0);
    // A catch is accepted between the shot and its first report, and for the loaded id alone.
    answer.set_result(seat.lightFired && request.light_id() == seat.lightId ? result::Ok : result::BadRequest);
    if (answer.result() != result::Ok)
        return seat.answer(room_msg::LightHitFishRsp, answer);
    // Cleared before the catch is worked out: a second report is refused, and a report without
    // living fish uses up the light as well.
    seat.lightId = 0;
    seat.lightFired = false;

    // The beam's power is shared out evenly. What a small fish does not need goes on to the larger ones.
    const auto targets = targetsOf(request, m_sea);
    std::vector<Sea::Target> caught;
    double power = m_rules.lightPower;
    size_t left = targets.size();
    for (const Sea::Target& target : targets) {
        // Power 120 on fish of rates 10, 40 and 100: the first is offered 40 and uses 10, the
        // second is offered 55 of the remaining 110 and uses 40, the last gets the remaining 70.
        // The decrement comes after the division, so the divisor starts at the number of targets
        // and ends at 1.
        const double share = power / left--;
        power -= std::min<double>(share, target.rate);
        // The whole share counts for the chance, not just the part deducted. In the example the
        // fish of rate 10 is tried with 40 bullets.
        if (tryCatch(target, share))
            caught.push_back(target);
        else if (target.rate >= m_rules.bigFishRate)
            answer.add_dying_fish_id_list(target.id);
    }
    for (const Sea::Target& target : caught) {
        // Paid at the seat's bullet rate at the time of the report: a fish of rate 30 at bullet
        // rate 5 in a room of rate 10 gives 1500.
        const std::uint32_t gold = target.rate * seat.bulletRate * m_room.rate;
        answer.add_catch_fish_id_list(target.id);
        answer.add_catch_fish_kind_list(target.kind);
        answer.add_catch_fish_gold_list(gold);
        answer.set_get_gold(answer.get_gold() + gold);
    }
    // The account gets the sum in one addition, before the answer goes out. With no catch the sum
    // is 0.
    seat.account->add(goods::Gold, answer.get_gold());
    seat.answer(room_msg::LightHitFishRsp, answer);

    // The notice repeats the answer's lists, so the other players see the same catches, gold and
    // dying fish.
    ClientBuyuLightHitFishNotify notice;
    notice.set_username(seat.account->username);
    notice.set_light_id(answer.light_id());
    notice.set_get_gold(answer.get_gold());
    *notice.mutable_catch_fish_id_list() = answer.catch_fish_id_list();
    *notice.mutable_catch_fish_kind_list() = answer.catch_fish_kind_list();
    *notice.mutable_catch_fish_gold_list() = answer.catch_fish_gold_list();
    *notice.mutable_dying_fish_id_list() = answer.dying_fish_id_list();
    broadcast(room_msg::LightHitFishNotify, notice, &seat);

    for (const Sea::Target& target : caught)
        countCatch(seat, target);
}

} // namespace server

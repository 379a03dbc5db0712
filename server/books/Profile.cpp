/*
 * Copies an account into the protobuf messages that present a player, without changing the
 * account. A profile is put together from personal data, standing, item counts and level. Item
 * counts appear in it both as named fields and as a list, and the notice to clients in a room is
 * built with the same list function.
 */
#include "server/books/Profile.h"

#include "protoc/BUSINESS_GET_USER_BASEINFO.pb.h"
#include "protoc/CLIENT_NOTIFY.pb.h"
#include "server/Client.h"
#include "server/Rules.h"
#include "server/books/Account.h"

namespace server {
namespace {

// Works for both the profile and the change notice, which share the prop_items field. Spending the
// last of an item leaves an entry of 0 in the holdings, so the client is told of the 0; an item
// never owned is absent.
void listItems(auto& message, const Account& account)
{
    for (const auto& [type, count] : account.holdings) {
        if (!goods::isItem(type))
            continue;
        auto& item = *message.add_prop_items();
        item.set_type(type);
        item.set_count(count);
    }
}

void fillPerson(com_protocol::StaticInfo& person, const Account& account)
{
    person.set_username(account.username);
    person.set_nickname(account.nickname);
    person.set_portrait_id(account.portrait);
    person.set_sex(account.sex);
    person.set_email(account.email);
    person.set_city_id(account.city);

    // Account has nothing to put in these fields. They are set all the same, because a required
    // protobuf field counts as present only once it has been assigned, even if to its default.
    person.set_register_time("");
    person.set_person_sign("");
    person.set_realname("");
    person.set_qq_num("");
    person.set_address("");
    person.set_birthday("");
    person.set_home_phone("");
    person.set_mobile_phone("");
    person.set_age(0);
    person.set_idc("");
    person.set_other_contact("");
}

void fillStanding(com_protocol::DynamicInfo& standing, const Account& account)
{
    standing.set_level(account.level);
    standing.set_cur_level_exp(account.levelExperience);
    standing.set_game_gold(account.gold());
    standing.set_voucher_number(account.count(goods::Voucher));
    standing.set_phone_card_number(account.count(goods::PhoneCard));

    // Fixed values, as the account keeps no such standing.
    standing.set_vip_level(0);
    standing.set_vip_cur_level_exp(0);
    standing.set_vip_time_limit("");
    standing.set_score(0);
    standing.set_rmb_gold(0);
}

} // namespace

void fillProfile(com_protocol::DetailInfo& profile, const Account& account, const Rules& rules)
{
    fillPerson(*profile.mutable_static_info(), account);
    fillStanding(*profile.mutable_dynamic_info(), account);

    auto& props = *profile.mutable_prop_info();
    props.set_light_cannon_count(account.count(goods::LightCannon));
    props.set_mute_bullet_count(account.count(goods::Misfire));
    props.set_flower_count(account.count(goods::Flower));
    props.set_slipper_count(account.count(goods::Slipper));
    props.set_suona_count(account.count(goods::Trumpet));
    listItems(profile, account);

    auto& level = *profile.mutable_buyu_logic_info();
    level.set_cur_level(account.level);
    level.set_cur_level_exp(account.levelExperience);
    level.set_sum_exp(account.totalExperience);
    // The need is worked out from the rules for the current level and not stored, so a change of
    // rules applies to existing accounts.
    level.set_level_need_exp(rules.experienceNeeded(account.level));
}

void sendItemCounts(Client& client)
{
    // Lets the shop handlers call this after any purchase, whichever service the client is using.
    if (client.service() != Service::Room)
        return;
    com_protocol::ClientPropItemChangeNotify notice;
    listItems(notice, client.account());
    client.send(room_msg::ItemChangeNotify, notice);
}

} // namespace server

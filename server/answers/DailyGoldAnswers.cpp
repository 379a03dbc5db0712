// Gold that costs nothing: the daily sign-in, and a few gifts a day for a player who has run out. The client credits
// both by itself.

#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "protoc/LOGINSRV_LOGIN_REWARD.pb.h"
#include "protoc/LOGINSRV_NO_GOLD_FREE_GIVE.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"

namespace server {
namespace {

using namespace com_protocol;

// Two kinds of free gold are handled here, both counted in whole days taken from the world's
// clock. The sign-in pays by a place in a cycle, which is worked out from the last day signed in.
// The gift for a poor player is decided by one verdict, which the offer, the claim and the lobby's
// notice share, so they cannot disagree. State is kept in the account as a day plus a count, and
// nothing has to run at midnight.
enum SigninStatus { NotYet = 0, CanBeTaken = 1, Taken = 2 };
enum ClickPoint { AfterLogin = 1, BackInLobby = 2 };

// Today's place in the cycle, from 1. Missing a day starts the cycle again.
std::uint32_t signinDay(const Client& client)
{
    const Account& account = client.account();
    // With seven days in the cycle, a streak of 3 signed yesterday gives 3 % 7 + 1 = 4, and a
    // streak of 7 gives 7 % 7 + 1 = 1. A gap of two days or more gives 1. If today is already
    // signed, the stored streak is today's place.
    const auto daysSince = client.world().today() - account.lastSigninDay;
    if (daysSince <= 0)
        return account.signinStreak;
    return daysSince == 1 ? account.signinStreak % client.world().rules().signinGold.size() + 1 : 1;
}

// A last day later than today, as after the clock was set back, also counts as signed in, so no
// day is paid twice.
bool hasSignedIn(const Client& client)
{
    return client.account().lastSigninDay >= client.world().today();
}

void listSigninDays(Client& client, const ClientGetLoginRewardListReq&)
{
    const int today = signinDay(client);
    ClientGetLoginRewardListRsp answer;
    answer.set_day(today);
    for (const std::uint32_t gold : client.world().rules().signinGold) {
        auto& entry = *answer.add_reward_item();
        const int day = answer.reward_item_size();
        // The entry has just been added, so the list's size is its day, counted from 1. With today
        // at 3, days 1 and 2 are Taken, day 4 is NotYet, and day 3 depends on whether the player
        // has signed in.
        entry.set_status(day > today ? NotYet : day < today || hasSignedIn(client) ? Taken : CanBeTaken);
        entry.set_type(goods::Gold);
        entry.set_num(gold);
    }
    client.reply(answer);
}

void signIn(Client& client, const ClientReceiveLoginRewardReq&)
{
    if (hasSignedIn(client))
        return client.replyResult<ClientReceiveLoginRewardRsp>(result::NothingToClaim);
    Account& account = client.account();
    // The place must be worked out before the last day is moved to today; afterwards signinDay
    // would just return the old streak.
    account.signinStreak = signinDay(client);
    account.lastSigninDay = client.world().today();

    ClientReceiveLoginRewardRsp answer;
    answer.set_result(result::Ok);
    answer.set_gold(client.world().rules().signinGold[account.signinStreak - 1]);
    account.add(goods::Gold, answer.gold());
    client.reply(answer);
}

// A count left from an earlier day reads as 0, which is how the daily limit renews itself.
std::uint32_t freeGoldTakenToday(const Client& client)
{
    return client.account().freeGoldDay == client.world().today() ? client.account().freeGoldTaken : 0;
}

result::Code freeGoldVerdict(const Client& client)
{
    const Rules& rules = client.world().rules();
    if (client.account().gold() >= rules.freeGoldBelow)
        return result::NothingToClaim;
    return freeGoldTakenToday(client) < rules.freeGoldPerDay ? result::Ok : result::NoFreeGoldLeft;
}

void askForFreeGold(Client& client, const NoGoldFreeGiveReq&)
{
    offerFreeGold(client);
}

void takeFreeGold(Client& client, const ReceiveNoGoldFreeGiveReq&)
{
    ReceiveNoGoldFreeGiveRsp answer;
    answer.set_result(freeGoldVerdict(client));
    if (answer.result() == result::Ok) {
        Account& account = client.account();
        // The count is read before the day is changed. With 3 taken yesterday this stores 0 + 1 =
        // 1; in the other order yesterday's 3 would pass for today's and give 4.
        account.freeGoldTaken = freeGoldTakenToday(client) + 1;
        account.freeGoldDay = client.world().today();
        answer.set_gold(client.world().rules().freeGold);
        account.add(goods::Gold, answer.gold());
    }
    client.reply(answer);
}

// There are no advertisements here. But the question shows that the lobby is on screen, and so can take an offer.
void answerAdNotice(Client& client, const GetOverseasNotifyReq& request)
{
    client.replyResult<GetOverseasNotifyRsp>(result::Ok);
    const bool arriving = request.click_point() == AfterLogin || request.click_point() == BackInLobby;
    if (arriving)
        deliverGifts(client);
    // The measure is the first room's minimum. Gifts are delivered before this, so a player whom
    // they have lifted over it gets no offer.
    const bool shutOut = client.account().gold() < client.world().rules().rooms.front().minGold;
    if (arriving && shutOut && freeGoldVerdict(client) == result::Ok)
        offerFreeGold(client);
}

} // namespace

void offerFreeGold(Client& client)
{
    const Rules& rules = client.world().rules();
    NoGoldFreeGiveRsp offer;
    offer.set_result(freeGoldVerdict(client));
    offer.set_amount(rules.freeGold);
    // The numbers are unsigned, so the cap keeps the difference from wrapping: with a limit of 3
    // and 4 taken, 0 are left.
    offer.set_times(rules.freeGoldPerDay - std::min(freeGoldTakenToday(client), rules.freeGoldPerDay));
    offer.set_seconds(rules.freeGoldWait.count());
    offer.set_gold(rules.freeGold);
    client.send({lobby_msg::FreeGoldOfferRsp, room_msg::FreeGoldOfferRsp}, offer);
}

void addDailyGoldAnswers(Handlers& handlers)
{
    handlers.on(lobby_msg::SigninListReq, listSigninDays);
    handlers.on(lobby_msg::SigninReq, signIn);
    handlers.on({lobby_msg::FreeGoldOfferReq, room_msg::FreeGoldOfferReq}, askForFreeGold);
    handlers.on({lobby_msg::TakeFreeGoldReq, room_msg::TakeFreeGoldReq}, takeFreeGold);
    handlers.on(lobby_msg::AdNoticeReq, answerAdNotice);
}

} // namespace server

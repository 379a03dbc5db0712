// The two rankings, in which the robots take part like anybody else.

#include "protoc/CLIENT_RANKING_LIST.pb.h"
#include "server/World.h"
#include "server/answers/Answers.h"

namespace server {
namespace {

using namespace com_protocol;

// A ranking is worked out afresh from all accounts for each request, so nothing is cached and it
// shows the balances of the moment. One template builds both answers, and the overloads of
// fillScore add what differs between their rows.
constexpr std::uint32_t kByPhoneCards = 2;
constexpr std::size_t kPlaces = 20;

void fillScore(GoldRankingInfo& row, const Account& account)
{
    row.set_gold(account.gold());
}

void fillScore(TelephoneFareRankingInfo& row, const Account& account)
{
    row.set_num(account.count(goods::PhoneCard));
    row.set_rmb(account.phoneCredit);
}

// The pointers lead into the books, so use the result before accounts are added or removed.
// Accounts with none of the goods are left out.
std::vector<const Account*> leadersIn(goods::Type type, Books& books)
{
    std::vector<const Account*> leaders;
    for (const auto& [username, account] : books.accounts())
        if (account.count(type) > 0)
            leaders.push_back(&account);
    // The sort is stable, so equal scores keep the order of the books and do not change places
    // between requests.
    std::stable_sort(leaders.begin(), leaders.end(),
                     [type](auto* a, auto* b) { return a->count(type) > b->count(type); });
    // Taking the smaller number keeps a short list from being padded with null pointers: 7 leaders
    // stay 7, and 35 become 20.
    leaders.resize(std::min(leaders.size(), kPlaces));
    return leaders;
}

template <typename Answer>
void sendRanking(Client& client, lobby_msg::Id id, goods::Type type)
{
    Answer answer;
    auto& own = *answer.mutable_user_info();
    // The player's own balances are sent whether or not they made the list.
    own.set_lottery(client.account().count(goods::Voucher));
    own.set_phone_cark(client.account().count(goods::PhoneCard));
    own.set_rmb(client.account().phoneCredit);
    for (const Account* account : leadersIn(type, client.world().books())) {
        auto& row = *answer.add_ranking_list();
        auto& player = *row.mutable_base_info();
        player.set_username(account->username);
        player.set_nickname(account->nickname);
        player.set_portrait_id(account->portrait);
        player.set_sex(account->sex);
        // The type of the row picks the overload, so a new kind of ranking needs its own
        // fillScore.
        fillScore(row, *account);
    }
    client.send(id, answer);
}

void viewRanking(Client& client, const ViewRankingListReq& request)
{
    // Any type other than phone cards gets the ranking by gold, so an unknown one is answered too.
    if (request.type() == kByPhoneCards)
        sendRanking<ViewTelephoneFareRankingListRsp>(client, lobby_msg::PhoneCardRankingRsp, goods::PhoneCard);
    else
        sendRanking<ViewGoldRankingListRsp>(client, lobby_msg::GoldRankingRsp, goods::Gold);
}

} // namespace

void addRankingAnswers(Handlers& handlers)
{
    handlers.on(lobby_msg::RankingReq, viewRanking);
}

} // namespace server

// The shop, purchases and exchanges, in the lobby and at a table.
#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/app/NativeEntries.h"
#include "game/app/Notifications.h"
#include "game/game_platform/PayCenter.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/module/shopmall/ShopWith.h"
#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"
#include "protoc/OVERSEAS_CLIENT.pb.h"
#include "server/World.h"
#include "tests/e2e/harness/Books.h"
#include "tests/e2e/harness/TableTest.h"

namespace e2e {
namespace {

using app::globalData;
using com_protocol::GetMallConfigRsp;
using testing::ElementsAre;
using CheckAnswer = com_protocol::OverseasRechargeResultCheckRsp;
using CheckRequest = com_protocol::OverseasRechargeResultCheckReq;

// The product number of the 50000 gold; the purchases faked below are booked under it.
constexpr int kStackOfGold = 1002;
constexpr int kGridTag = 307;

// Adds phone cards and vouchers to the starting items and gathers the steps of a purchase: open
// the shop, report a payment as the store would, and wait for the box that tells the outcome.
class ShopTest : public TableTest {
protected:
    ShopTest()
    {
        // 12 cards are too few for the prize at 28 but leave 2 after the one at 10. 20 vouchers
        // pay for one mug and not for a second.
        rules.startItems.insert(rules.startItems.end(), {{server::goods::PhoneCard, 12}, {server::goods::Voucher, 20}});
    }

    // Takes the button that fits the place, going by the client's own flag, and gives the screen
    // half a second before anything is tapped.
    void openShop()
    {
        if (globalData().m_inGame)
            tapMenu(fish::UIMenuLayer::kShop);
        else
            tap("shopmallBtn");
        waitFor<ShopScreen>();
        runFor(0.5f);
    }

    /// The texts of each row of the grid.
    static std::vector<std::vector<std::string>> grid()
    {
        // One entry per row, each with its visible texts. A tab without offers gives an empty
        // result.
        std::vector<std::vector<std::string>> rows;
        for (const engine::Node* row : shown<ShopScreen>()->child(ShopScreen::kLayoutTag)->child(kGridTag)->children())
            rows.push_back(shownTexts(row));
        return rows;
    }

    /// Waits for the box that ends a purchase or an exchange.
    void expectOutcome(const std::string& text)
    {
        // Any text ends the wait, so an earlier box must be gone before this is called, or its
        // text would be taken for the outcome.
        waitUntil([] { return !boxText().empty(); });
        EXPECT_EQ(boxText(), text);
        runFor(0.5f);
        tapOk();
        // Compared after every outcome, refusals included, so gold or items credited or taken by
        // mistake show up right where it happens.
        expectBooksAgree(server().account(kPlayer));
        if (globalData().m_inGame)
            expectGoldAsOnServer();
    }

    // Fills the visible boxes in the order in which they are found, so the texts must be in that
    // order and of the same number.
    void fillIn(const std::vector<std::string>& texts)
    {
        const auto boxes = allShown<engine::EditBox>();
        ASSERT_EQ(boxes.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A refused form stays open with its old texts; without emptying the box, the new text
            // would meet the old one.
            boxes[i]->setText("");
            tap(boxes[i]);
            type(texts[i]);
        }
    }

    /// A transaction that is open on the server, though the store has never heard of it.
    std::string openTransaction()
    {
        // Needs an existing account, so log in first. The name and the number joined by a dash, as
        // in "guest1001-77", are how the transaction is referred to later.
        server().call([](server::World& world) { world.books().find(kPlayer)->openPurchases[77] = kStackOfGold; });
        return kPlayer + std::string("-77");
    }

    // Plays the store's success callback. Apart from the transaction the details are fixed, and
    // one test below finds them again in the request.
    void pay(const std::string& transaction)
    {
        app::jniGooglePaySuccess(transaction, 1.99f, "order", "package", "1002", "token");
        settle();
    }
};

/// The same shop in both places: true is at a table.
class ShopEverywhereTest : public ShopTest, public testing::WithParamInterface<bool> {
protected:
    // Each test of this suite begins with the shop already open, in the place that the parameter
    // names. Rules that matter at login are too late in the test body.
    void SetUp() override
    {
        atTheTable() ? sitDown() : logIn();
        openShop();
    }

    static bool atTheTable() { return GetParam(); }
    // The same request has one number in the lobby and another at a table; this picks the one that
    // the current place uses.
    static MessageId here(lobby_msg::Id lobby, room_msg::Id room) { return atTheTable() ? MessageId(room) : lobby; }
    void picture(const std::string& name) { screenshot(name + (atTheTable() ? "-table" : "-lobby")); }
};

// Names the two runs by place instead of by number.
INSTANTIATE_TEST_SUITE_P(, ShopEverywhereTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Table" : "Lobby"; });

TEST_P(ShopEverywhereTest, BuysGoldAndAnItem)
{
    picture("shop-gold");
    tapText("50000");
    expectOutcome("You bought 50000 gold!");
    // 10,000 at the start and 50,000 bought. The label in the shop has to follow without reopening
    // it.
    EXPECT_EQ(gold(), 60'000);
    EXPECT_EQ(shown<ShopScreen>()->child(ShopScreen::kLayoutTag)->child<engine::Label>(300)->text(), "60000");

    tap("toolsTab");
    picture("shop-items");
    tapText("Light Cannon");
    expectOutcome("You bought Light Cannon x5!");
    // Three at the start and five bought.
    EXPECT_EQ(globalData().getItemNum(enItemsType_lightCannon), 8);
    // One check for each of the two purchases, sent on the connection of the place where the
    // player is.
    EXPECT_EQ(requestCount(here(lobby_msg::PurchaseCheckReq, room_msg::PurchaseCheckReq)), 2);

    tap("closeShop");
    EXPECT_FALSE(shown<ShopScreen>());
}

TEST_P(ShopEverywhereTest, TheOneTimePackShowsItsGiftsAndBringsItsItemsOnce)
{
    tapText("$0.99");
    picture("shop-welcome");
    // Only the caption of the buying button depends on the place: the price in the lobby, "Buy
    // now" at a table.
    EXPECT_THAT(shownTexts(&waitFor<RechargeTip>()),
                testing::IsSupersetOf({"10000", "20000", "3", "5", atTheTable() ? "Buy now" : "$0.99"}));
    tap("buyPack");
    expectOutcome("You bought 10000 gold! Your bonus: 10000 gold, Light Cannon x3, Lock Bullet x5");
    // 10,000 at the start, 10,000 bought and 10,000 as a bonus.
    EXPECT_EQ(gold(), 30'000);
    EXPECT_FALSE(shown<RechargeTip>());

    // The second time the price buys straight away, without the dialog of gifts, and the bonus is
    // down to its gold.
    tapText("$0.99");
    expectOutcome("You bought 10000 gold! Your bonus: 10000 gold");
}

TEST_P(ShopEverywhereTest, ExchangesCardsAndVouchers)
{
    const app::shopmallConfig& texts = globalData().m_shopmallConfig;
    tap("exchangeTab");
    picture("shop-prizes");
    // 28 cards against 12: refused before any form appears.
    tapText("28 cards");
    expectOutcome(texts.phoneCardBuGou);

    tapText("10 cards");
    // Three tries on the same form: an empty repeat, a repeat that differs by one trailing space,
    // and a match. Only the last one is sent, and it leaves 12 - 10 = 2 cards.
    fillIn({"555 0100", ""});
    tap("sendForm");
    expectOutcome(texts.valueNotNull);
    fillIn({"555 0100", "555 0100 "});
    tap("sendForm");
    expectOutcome(texts.twoPhoneNumberNotSame);
    fillIn({"555 0100", "555 0100"});
    picture("shop-phone");
    tap("sendForm");
    expectOutcome(texts.exchangeSuccess);
    EXPECT_EQ(globalData().getPropNum(enPropNumType_phoneCard), 2);

    tapText("Reef Mug"); // for exactly the vouchers that the player has
    fillIn({"Sam Fisher", "555 0100", "1 Harbour Lane"});
    picture("shop-parcel");
    tap("sendForm");
    expectOutcome(texts.exchangeSuccess);
    // Comparing the printed message covers all its set fields at once, so a field too many fails
    // as well as a wrong one.
    EXPECT_EQ(
        lastRequest<com_protocol::ExchangeGoodsReq>(here(lobby_msg::ExchangeGoodsReq, room_msg::ExchangeGoodsReq))
            .ShortDebugString(),
        R"(exchange_id: 4001 mobilephone_number: "555 0100" address: "1 Harbour Lane" recipients_name: "Sam Fisher")");

    // The first mug took the last voucher, so now the refusal comes without a form.
    tapText("Reef Mug");
    expectOutcome(texts.exchangeNumBuGou);
}

TEST_F(ShopTest, OnlyWhatTheServerOffersIsShownAndItsPricesServeUntilTheStoreHasOne)
{
    logIn();
    // As long as this is false, the prices in the server's answer are shown.
    globalData().m_storePricesKnown = false;
    // Must be in place before the shop asks for it. The answer holds a gold entry that the client
    // does not know (9999), no items at all, and a gift of each of two types, of which only the 70
    // appears in the grid.
    answerWith(lobby_msg::MallConfigReq, message<GetMallConfigRsp>(R"(
        gold_list { gold { id: 1004 num: 4 buy_price: 6 flag: 99 } }
        gold_list { gold { id: 1002 num: 2 buy_price: 0.5 gift_array { type: 4 num: 1 } gift_array { type: 1 num: 70 } } }
        gold_list { gold { id: 9999 num: 9 buy_price: 9 } }
        phone_card_list { phone_card { id: 3001 exchange_count: 7 exchange_get: 5 } }
        phone_card_list { phone_card { id: 3003 exchange_count: 8 exchange_get: 6 } }
        goods_list { goods { id: 4001 exchange_count: 30 exchange_desc: "" } }
        goods_list { goods { id: 4003 exchange_count: 4294967295 exchange_desc: "" } })"));
    openShop();
    EXPECT_THAT(grid(), ElementsAre(testing::UnorderedElementsAre("2", "$0.50", "70", "4", "$6.00")));
    tapText("$6.00");
    // The 350000 comes from the answer to the purchase; the grid showed 4 for the same product.
    expectOutcome("You bought 350000 gold!");

    tap("toolsTab");
    EXPECT_TRUE(grid().empty());
    tap("exchangeTab");
    // Three offers fill a row and the fourth starts the next. The nearest 32-bit float to
    // 4294967295 is 4294967296, which is the figure shown.
    EXPECT_THAT(grid(), ElementsAre(ElementsAre("$5", "7 cards", "$6", "8 cards", "Reef Mug", "x1", "30 vouchers"),
                                    ElementsAre("Plush Shark", "x1", "4294967296 vouchers")));

    // Numbers and prices by turns. 77 fits no product, and 1004 stands at the end without a price;
    // neither may disturb the others. The price for 2005 is stored though its tab is empty.
    app::jniGoogleQueryInventoryResults("1002,2 EUR,77,x,2005,5 EUR,1004");
    settle();
    tap("coinTab");
    EXPECT_THAT(grid(), ElementsAre(testing::IsSupersetOf({"2 EUR", "$9.99"})));
    EXPECT_EQ(globalData().m_shopmallConfig.tools[0].param, "5 EUR");
}

TEST_F(ShopTest, NothingIsBoughtWithoutAStoreAPaymentOrAnOpenTransaction)
{
    logIn();
    // An item purchase under the number of a gold product is refused with one logged error and no
    // box.
    PayCenter::getInstance()->payItem(PayCenter::kItem, kStackOfGold, 1);
    settle();
    EXPECT_EQ(log.takeErrors("refused the purchase"), 1);
    EXPECT_EQ(boxText(), "");

    const std::string failed = globalData().m_stringConfig.buyfailed;
    app::jniGooglePayFail(openTransaction(), "order");
    expectOutcome(failed);
    // A failed payment is reported to the server too, with a result other than 0.
    EXPECT_EQ(lastRequest<CheckRequest>(lobby_msg::PurchaseCheckReq).result(), 1);

    // Booked under the same number again, so the failure before it must not block this one.
    const std::string transaction = openTransaction();
    pay(transaction);
    expectOutcome("You bought 50000 gold!");
    // The first payment closed the transaction, so the same report again brings no more gold.
    pay(transaction);
    expectOutcome(failed);

    app::jniGooglePayInit(false);
    openShop();
    tapText("50000");
    expectOutcome("Didn't detect out Google payment , please install");
    EXPECT_EQ(requestCount(lobby_msg::PurchaseReq), 1);
    // Of everything tried here only one payment counts: 10,000 + 50,000.
    EXPECT_EQ(gold(), 60'000);
}

TEST_F(ShopTest, APurchaseBegunInTheLobbyMayEndAtATable)
{
    logIn();
    const std::string transaction = openTransaction();
    sitDown();
    // The transaction was opened in the lobby, but the check has to travel on the table's
    // connection, as the request below shows.
    pay(transaction);
    expectOutcome("You bought 50000 gold!");
    EXPECT_EQ(lastRequest<CheckRequest>(room_msg::PurchaseCheckReq).ShortDebugString(),
              R"(result: 0 recharge_transaction: "guest1001-77" money: 1.99 order_id: "order" package_name: "package" )"
              R"(product_id: "1002" purchase_token: "token")");

    // The module outlives the table, but its handler must not answer twice at the next one.
    leaveTable();
    sitDown();
    openShop();
    EXPECT_EQ(allShown<ShopScreen>().size(), 1u);
}

TEST_F(ShopTest, APaymentWithoutASessionWaitsForTheNextOne)
{
    logIn();
    const std::string transaction = openTransaction();
    hall::model().shutDownSession();
    pay(transaction);
    // The payment finds no session: one logged error, nothing sent, and the payment is kept for
    // later.
    EXPECT_EQ(log.takeErrors("session"), 1);
    EXPECT_EQ(requestCount(lobby_msg::PurchaseCheckReq), 0);

    // A new login is what sends the waiting payment.
    engine::post(app::notify::kChangeUserLogin, {kPlayer, globalData().m_globalConfig.defaultPassword});
    expectOutcome("You bought 50000 gold!");
    sitDown();
    // Counted over both connections: sitting down means another session, and it must not send the
    // same payment again.
    EXPECT_EQ(requestCount(lobby_msg::PurchaseCheckReq) + requestCount(room_msg::PurchaseCheckReq), 1);
}

TEST_F(ShopTest, APaymentIsNotSentOnANewSessionBeforeItsLogin)
{
    logIn();
    const std::string transaction = openTransaction();
    hall::model().shutDownSession();
    // The unanswered version check holds the client between connecting and logging in, where a
    // session is valid but has no user yet.
    ignore(lobby_msg::VersionCheckReq);
    hall::model().GetUIHandler()->EnterLoginView_VersionCheck();
    waitUntil([] { return hall::model().hasValidSession(); });
    pay(transaction);
    EXPECT_EQ(requestCount(lobby_msg::PurchaseCheckReq), 0);

    // Completes the login by hand, which lets the payment go out.
    hall::model().GetUIHandler()->ValidateUser(kPlayer, globalData().m_globalConfig.defaultPassword);
    expectOutcome("You bought 50000 gold!");
}

TEST_F(ShopTest, TheTablesOwnShopCommandAddsAnEmptyLayerThatBlocksNothing)
{
    sitDown();
    fish::tableModel().GetUIHandler()->clickOpenShopmall();
    EXPECT_TRUE(waitFor<ShopScreen>().children().empty());
    tap(engine::Vec2(640, 400));
    // The touch goes through the empty layer to the sea and fires.
    EXPECT_EQ(requestCount(room_msg::ShootBulletReq), 1);
}

TEST_F(ShopTest, OddCheckAnswersCreditWhatIsKnown)
{
    sitDown();
    int finished = 0;
    // Declared after the counter that it captures by reference, so it is destroyed first.
    const auto watch = engine::observe(app::notify::kRechargeFinished, [&finished] { ++finished; });
    // An unknown item as the purchase itself: no box and no notification.
    push(room_msg::PurchaseCheckRsp, message<CheckAnswer>("result: 0 item_type: 1 item_id: 99 item_amount: 1"));
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(finished, 0);

    push(room_msg::PurchaseCheckRsp, message<CheckAnswer>(R"(result: 0 item_type: 1 item_id: 6 item_amount: 1
        gift_array { type: 1 num: 500 } gift_array { type: 99 num: 1 } gift_array { type: 4 num: 2 })"));
    // The unknown gift leaves an empty place between the commas, while the gifts around it still
    // count: 500 gold and 2 trumpets on top of 3.
    EXPECT_EQ(boxText(), "You bought Flower x1! Your bonus: 500 gold,, Trumpet x2");
    EXPECT_EQ(fish::dataCenter().getMySeat()->gold, 10'500u);
    EXPECT_EQ(globalData().getItemNum(enItemsType_trumpet), 5);

    // A text that printf would choke on, with a character across the limit, for a player without a seat.
    const std::string filler(230, '.');
    // Only the first %s is filled in; the rest must come out as plain text. Each Chinese character
    // takes three bytes in UTF-8, and the cut has to drop a whole one, not leave part of it.
    globalData().m_stringConfig.buycoinsuccess = "%s %n %s" + filler + "金币";
    // Without a seat there is nothing to update at the table, which logs an error, but the
    // player's own gold still grows from 10,500 to 10,507.
    fish::dataCenter().ClearPlayerInfo(kPlayer);
    push(room_msg::PurchaseCheckRsp, message<CheckAnswer>("result: 0 item_type: 0 item_amount: 7"));
    EXPECT_EQ(boxText(), "7 %n %s" + filler);
    EXPECT_EQ(log.takeErrors("info=nullptr"), 1);
    EXPECT_EQ(gold(), 10'507);
    // The two answers with a known purchase; the first one did not count.
    EXPECT_EQ(finished, 2);
}

} // namespace
} // namespace e2e

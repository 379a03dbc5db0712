/*
 * Tests the fish game's data store against real files, settings and a real database in the
 * temporary folders of the fixture. The first tests load the package's configuration, whole and
 * broken, and the next one checks seats and gold in memory. The last two store feedback records
 * under several login names and look at what is read back. Expected faults have to be taken from
 * the log, or the fixture fails the test.
 */
#include "engine/base/Settings.h"
#include "game/app/App.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/tools/db/DBUtil.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace fish;
using tools::db::DBUtil;

class DataCenterTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Lines with this text may come at any time without failing a test.
        log.allow("open DB<");
        app::globalData().m_globalConfig.dbname = "test.db";
        app::globalData().setLoginName("ann");
    }

    Fish_DataCenter center;
};

TEST_F(DataCenterTest, ReadsThePackagesFiles)
{
    center.init();
    // The texts are read in order, so finding the last one shows that none before it stopped the
    // reading.
    EXPECT_EQ(center.GetStringInfo().task, "these"); // the last of the texts
    EXPECT_FALSE(center.getTips().empty());
    EXPECT_EQ(center.getTipText(), "Tip: ");
    ASSERT_FALSE(center.getItemBar().empty());
    EXPECT_EQ(center.getItemBar()[0].itemType, enItemsType_flower);
    ASSERT_TRUE(center.getTaskConfig(2));
    EXPECT_EQ(center.getTaskConfig(2)->name, "Reef patrol");
    EXPECT_FALSE(center.getTaskConfig(99));
}

// Each of the three files has another fault: one is cut off, one lacks an element, and one has a
// foreign element among the tips.
TEST_F(DataCenterTest, KeepsWhatItReadBeforeAFault)
{
    package.write("games/fish/config/config.xml", "<config><itembar>");
    package.write("games/fish/config/string.xml",
                  "<config><enterusername>name</enterusername><isquitgame>quit</isquitgame></config>");
    package.write("games/fish/config/tips.xml", "<config><tips><tip>a</tip><other/><tip>b</tip></tips></config>");

    // Faults in the files do not make init fail. They show only in the log and in what stays
    // empty.
    EXPECT_TRUE(center.init());
    EXPECT_EQ(log.takeErrors("err == XML_SUCCESS"), 1);
    EXPECT_EQ(log.takeErrors("config.xml: Error") + log.takeErrors("no element <enterpassword>"), 2);
    EXPECT_EQ(log.takeErrors("> Ele=nullptr"), 1);
    EXPECT_EQ(log.takeErrors("> ele=nullptr"), 1);
    EXPECT_TRUE(center.getItemBar().empty());
    EXPECT_EQ(center.GetStringInfo().enterusername, "name");
    // The file does have this element, but reading stopped at the missing enterpassword, so only
    // what came before it was kept.
    EXPECT_EQ(center.GetStringInfo().isquitgame, "");
    // The foreign element between the tips is skipped and does not end the list.
    EXPECT_EQ(center.getTips(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DataCenterTest, SeatsRefuseBadNumbersAndGoldStaysInRange)
{
    // Both numbers are refused with one error line each, and the player is not stored.
    for (const int seat : {-1, 4})
        center.setSeatPlayerInfo({.userName = "nobody", .nickName = "", .seat_id = enCannonBack_ID{seat}});
    EXPECT_EQ(log.takeErrors("info.seat_id"), 2);
    EXPECT_FALSE(center.getSeatPlayerInfo("nobody"));

    center.setSeatPlayerInfo({.userName = "ann", .nickName = "", .gold = 10, .seat_id = enCannonBack_ID_2});
    // Taking 11 from 10 stops at 0 and does not wrap round to a huge unsigned number.
    center.AddFishMoney(enCannonBack_ID_2, -11);
    EXPECT_EQ(center.getFishMoney(enCannonBack_ID_2), 0u);
    center.AddFishMoney(enCannonBack_ID_2, INT64_MAX);
    // The gold already stands at INT64_MAX, so five more change nothing.
    center.AddFishMoney(enCannonBack_ID_2, 5);
    EXPECT_EQ(center.getFishMoney(enCannonBack_ID_2), std::uint64_t{INT64_MAX});

    center.ClearPlayerInfo(center.getMySeat()->userName);
    EXPECT_FALSE(center.getMySeat());
    // The seat's record is still there after clearing, but its seat_id is now the max value, which
    // marks it as empty.
    EXPECT_EQ(center.getSeatPlayerInfo(enCannonBack_ID_2)->seat_id, enCannonBack_ID_max);
}

TEST_F(DataCenterTest, FeedbackIsKeptForEachLoginAndGroupedByProblem)
{
    // The login name becomes part of a table name, so quotes and SQL in it must not break the
    // statements.
    app::globalData().setLoginName("a\"; drop table x; --");
    center.init();
    EXPECT_TRUE(center.getFanKuiRecordData().empty());
    // The quote and the percent sign must come back unchanged, which fails if the text is pasted
    // into a statement or used as a format.
    center.addFanKuiRecord({.problemId = 7, .content = "it's 100%s broken"});
    center.addFanKuiRecord({.problemId = 3, .content = "other"});
    center.addFanKuiRecord({.problemId = 7, .whoType = 1, .timestamp = 99, .content = "sorry", .awardCoins = 200});

    FanKuiRecords records = center.getFanKuiRecordData();
    // Three records with the problems 7, 3 and 7 make two groups, and those of problem 7 keep the
    // order in which they were added.
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(records[7].size(), 2u);
    EXPECT_EQ(records[7][0].content, "it's 100%s broken");
    // A problemType that was not given is stored and read back as -1.
    EXPECT_EQ(records[7][0].problemType, -1);
    EXPECT_EQ(records[7][1].whoType, 1);
    EXPECT_EQ(records[7][1].timestamp, 99);
    EXPECT_EQ(records[7][1].awardCoins, 200);
    EXPECT_EQ(engine::settings().getInt("fankuiDBVersion"), 2);

    app::globalData().setLoginName("bob");
    EXPECT_TRUE(center.getFanKuiRecordData().empty());
}

TEST_F(DataCenterTest, EveryLoginsOldTableGetsTheCoinColumnAndTheDatabaseIsClosedAgain)
{
    center.init();
    // Bob's old table is made only after Ann's has been upgraded. A single upgrade for the whole
    // database would therefore miss his.
    for (const std::string login : {"ann", "bob"}) {
        {
            // The inner block closes this connection before the center opens the same file.
            const tools::db::OpenDatabase database(app::globalData().databasePath());
            DBUtil::sqlExec("create table problem_" + login +
                            " (id integer primary key, problemId, problemType, whoType, timestamp, content,"
                            " awardPhoneChard)");
            DBUtil::sqlExec("insert into problem_" + login + " values (1, 5, -1, 0, 10, 'old', 2)");
        }
        app::globalData().setLoginName(login);
        FanKuiRecords records = center.getFanKuiRecordData();
        ASSERT_EQ(records[5].size(), 1u) << login;
        EXPECT_EQ(records[5][0].awardPhoneCard, 2);
        // The old table has no column for coins, so its row must read as 0 once the column is
        // added.
        EXPECT_EQ(records[5][0].awardCoins, 0);
    }

    for (const auto& open : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be gone by the time its link is read. The name is then empty and passes
        // the check.
        std::error_code gone;
        EXPECT_NE(std::filesystem::read_symlink(open, gone).filename(), "test.db");
    }
}

} // namespace

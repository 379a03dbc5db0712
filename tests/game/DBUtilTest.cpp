/*
 * Runs the database helpers against real SQLite files in a temporary folder. The helpers are
 * static and share one current connection, so what a call does depends on which database was
 * opened last. The tests cover names and values full of SQL, the errors that get logged, and
 * opening over a connection that is still open.
 */
#include "game/tools/db/DBUtil.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Places.h"

#include <gmock/gmock.h>

namespace {

using namespace tools::db;

class DBUtilTest : public testing::Test {
protected:
    // Opening logs this line in the normal course; "open DB error" does not match it and has to be
    // taken by the test.
    DBUtilTest() { log.allow("open DB<"); }

    test::LogCapture log;
    test::TempFolder folder;
};

TEST_F(DBUtilTest, HostileNamesAndValuesAreJustData)
{
    const std::string table = R"(friends_x"; drop table y; --)";
    const std::string name = "O'Hara\"); delete from z; --";
    const std::string create = "create table " + quoteName(table) + " (name text, note text, gold integer)";
    {
        // The inner scope ends this connection, so the checks after it read what reached the file.
        const OpenDatabase database(folder / "game.db");
        EXPECT_TRUE(DBUtil::createTable(create, table));
        // Creating a table that is already there counts as success.
        EXPECT_TRUE(DBUtil::createTable(create, table));
        DBUtil::insertData("insert into " + quoteName(table) + " values (?, null, ?), ('b', '', 7)",
                           {name, 5'000'000'000});
    }
    const OpenDatabase database(folder / "game.db");
    std::vector<std::string> cells{"kept"};
    DBUtil::getDataInfo("select * from " + quoteName(table) + " where name = ?", cells, {name});
    // Rows are added behind what the vector held, and null reads as an empty text.
    EXPECT_THAT(cells, testing::ElementsAre("kept", name, "", "5000000000"));
    // The rows hold 5000000000 and 7, so the count is the first column of the last row, not a sum.
    EXPECT_EQ(DBUtil::getDataCount("select gold, name from " + quoteName(table)), 7);

    DBUtil::sqlExec("create view friends_view as select 1");
    EXPECT_FALSE(DBUtil::tableIsExist("friends_view"));
    DBUtil::deleteTable("drop table " + quoteName(table), table);
    EXPECT_FALSE(DBUtil::tableIsExist(table));
}

TEST_F(DBUtilTest, FailuresAreLoggedAndReported)
{
    // The folder is missing, so no connection is left and the insert below fails with SQLite's
    // misuse code, 21.
    EXPECT_FALSE(DBUtil::openDB(folder / "no/such/folder.db"));
    EXPECT_EQ(log.takeErrors("open DB error"), 1);
    EXPECT_FALSE(DBUtil::tableIsExist("t"));
    EXPECT_FALSE(DBUtil::insertData("insert into t values (1)"));
    EXPECT_EQ(log.takeErrors("insert data error <insert into t values (1)> \\nerrCode:21"), 1);

    // SQLite does not read the header until the first statement, so opening succeeds and the
    // update is what fails.
    const OpenDatabase damaged(folder.write("damaged.db", std::string(4096, 'x')));
    EXPECT_FALSE(DBUtil::updateData("update t set a = 1"));
    EXPECT_EQ(log.takeErrors("errCide:26 , errMsg:file is not a database"), 1);
    EXPECT_EQ(DBUtil::getDataCount("select count(*) from t"), 0);

    // Opening the same path once more yields a database that works, and the log names the .broken
    // file.
    DBUtil::openDB(folder / "damaged.db");
    EXPECT_EQ(log.takeErrors("damaged.db.broken"), 1);
    EXPECT_TRUE(DBUtil::sqlExec("create table t (a)"));
}

TEST_F(DBUtilTest, OpeningAgainClosesTheEarlierConnection)
{
    DBUtil::openDB(folder / "game.db");
    // The exclusive lock would make the create below fail if the first connection were still open.
    ASSERT_TRUE(DBUtil::sqlExec("begin exclusive"));
    const OpenDatabase again(folder / "game.db");
    EXPECT_TRUE(DBUtil::sqlExec("create table t (a)"));
}

} // namespace

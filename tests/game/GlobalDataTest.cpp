/*
 * Checks how the game's configuration files are read and how the player's counters behave. Each
 * test works on a mirror of the shipped package, in which it may overwrite single files before it
 * calls init. A fault in the main config makes init fail, while faults in the other files are
 * logged and leave the remaining entries usable. The counters need no files at all.
 */
#include "game/app/GlobalData.h"

#include "engine/base/Files.h"
#include "game/app/Notifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Places.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class GlobalDataTest : public testing::Test {
protected:
    // The folders are set after data has been constructed, so the files are read from the mirror
    // only because init comes later.
    GlobalDataTest()
    {
        package.mirrorPackage();
        engine::files::setFolders(package.path(), package.path());
    }

    test::LogCapture log;
    test::TempFolder package;
    app::GlobalData data;
};

TEST_F(GlobalDataTest, TheShippedFilesAreComplete)
{
    ASSERT_TRUE(data.init());
    for (const int type : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_TRUE(data.getItemInfo(type)) << type;
    // Stops at the first level without a title, where the loops around it go on and list each gap.
    for (int level = 0; level <= 200; ++level)
        ASSERT_TRUE(data.getTitleInfo(level)) << level;
    for (const app::_toolsConfig& pack : data.m_shopmallConfig.tools)
        EXPECT_TRUE(data.getItemInfo(pack.typeId)) << pack.name;
    EXPECT_EQ(data.m_helpFishes.size(), 24u);
    EXPECT_FALSE(data.m_provinces.at(0).cities.empty());
    EXPECT_TRUE(data.getIconInfo(0));
    // The first index below the range and the first one above it must both give nothing.
    EXPECT_FALSE(data.getIconInfo(-1) || data.getIconInfo(std::ssize(data.m_icons)));
    EXPECT_EQ(data.m_stringConfig.freeGetDialogContext2.front(), ' ') << "texts keep their blanks";
}

// init stops at the faulty element but does not roll back: the addresses and pingDataTime keep
// their new values, while lobbyType stays 0 instead of 9.
TEST_F(GlobalDataTest, ABrokenServerElementFailsAndKeepsWhatCameBefore)
{
    package.write("config/config.xml", R"(<config><server ip="a,b,c" bakip="" serviceIp="d" loginPort="80"
        defaultServerId="1" pingDataTime="5" lobbyType="9"/></config>)");
    EXPECT_FALSE(data.init());
    EXPECT_EQ(log.takeErrors("readGlobalXmlConfig"), 1);
    EXPECT_THAT(data.m_globalConfig.ip, ElementsAre("a", "b", "c"));
    EXPECT_EQ(data.m_globalConfig.pingDataTime, 5);
    EXPECT_EQ(data.m_globalConfig.lobbyType, 0);
}

// Each file gets a different fault: empty, a wrong root, elements without attributes, a repeated
// id.
TEST_F(GlobalDataTest, FaultsInTheOtherFilesAreOnlyLogged)
{
    package.write("module/help/config.xml", "");
    package.write("config/cityConfig.xml", "<wrongRoot/>");
    package.write("config/item.xml",
                  R"(<ItemData><item type="1"/><other type="2"/><item/><item type="3"/></ItemData>)");
    package.write("config/error.xml",
                  R"(<config><error id="1">a</error><error id="1">b</error><error id="2"/></config>)");
    package.write("config/shopmall.xml", "<config><tools/><coin><type/></coin></config>");
    package.write("config/title.xml", R"(<config><fishTitle><item maxLv="5" title="first"/>
        <item minLv="5" maxLv="6" title="second"/></fishTitle></config>)");
    EXPECT_TRUE(data.init());
    for (const char* line :
         {"readHelpConfig", "module/help/config.xml", "rootEle", "readItemInfo", "readShopmallConfig"})
        EXPECT_EQ(log.takeErrors(line), 1) << line;

    // Of the four elements only those with types 1 and 3 count; the one with another name and the
    // one without a type are left out.
    EXPECT_EQ(data.m_itemsInfo.size(), 2u);
    // The later text for id 1 wins, and both the empty entry 2 and the absent 3 give an empty
    // text, so the sum is "b".
    EXPECT_EQ(data.getErrorText(1) + data.getErrorText(2) + data.getErrorText(3), "b");
    EXPECT_EQ(data.m_shopmallConfig.coin.size(), 1u);
    // Without a minLv the first title starts at level 0. Level 5 fits both ranges and goes to the
    // earlier one, 6 goes to the second, and 7 is past them all.
    EXPECT_EQ(data.getTitleInfo(0)->title + data.getTitleInfo(5)->title + data.getTitleInfo(6)->title,
              "firstfirstsecond");
    EXPECT_FALSE(data.getTitleInfo(7));
}

TEST_F(GlobalDataTest, CountersStayInRangeAndNotifyOnRequest)
{
    std::vector<std::int64_t> heard;
    const auto subscription =
        engine::observe(app::notify::kChangePropNumberValue,
                        [&](const S_PropNumChange_Info& change) { heard.push_back(change.value); });
    // Set without notice, so 100 is missing from what is heard.
    data.setPropNum(100, enPropNumType_gold, false);
    // 100 - 150 would be -50; the counter stops at 0, and that is the value sent.
    data.addPropNum(-150, enPropNumType_gold, true);
    data.setPropNum(5, enPropNumType_gold, true);
    // 5 + INT64_MAX would overflow, so the counter stays at the maximum.
    data.addPropNum(INT64_MAX, enPropNumType_gold, true);
    // The end marker is no valid type, and neither is -1 below: both trip the same check, one log
    // line each, and nothing is sent.
    data.setPropNum(1, enPropNumType_max, true);
    EXPECT_EQ(data.getPropNum(static_cast<enPropNumType>(-1)), 0);
    EXPECT_THAT(heard, ElementsAre(0, 5, INT64_MAX));
    EXPECT_EQ(log.takeErrors("(type < enPropNumType_max)=false"), 2);

    // Taking 2 from 0 leaves 0, so adding 3 gives 3 and not 1.
    data.addItemNum(enItemsType_flower, -2);
    data.addItemNum(enItemsType_flower, 3);
    EXPECT_EQ(data.getItemNum(enItemsType_flower), 3);
    data.addItemNum(enItemsType_flower, -4);
    EXPECT_EQ(data.getItemNum(enItemsType_flower), 0);
}

} // namespace

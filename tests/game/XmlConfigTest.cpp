/*
 * Runs the message parsers on short XML texts. parse() refills the fixture's name and document, a
 * ParseMsg function copies attributes from that document into a struct, and the captured log shows
 * how many checks failed. Structs are compared after failures too, because they keep what was read
 * by then.
 */
#include "game/tools/XmlConfig.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {

using namespace XmlConfig;

class XmlConfigTest : public testing::Test {
protected:
    bool parse(std::string_view text)
    {
        return ParseMsg_First(text.data(), static_cast<int>(text.size()), name, document);
    }

    test::LogCapture log;
    std::string name;
    Document document;
};

TEST_F(XmlConfigTest, AParserStopsAtTheFirstMissingNumberAndKeepsWhatItRead)
{
    ASSERT_TRUE(parse(R"(<body name="Validate" a="3" e="1.5" f="2" g="true" h="x" aj="0.25"/>)"));
    EXPECT_EQ(name, "Validate");
    S_ValidateSuccess_Info whole;
    EXPECT_TRUE(ParseMsg_ValidateSuccess(whole, document));
    // The text has no i, and a missing string just stays empty.
    EXPECT_EQ(std::tie(whole.a, whole.e, whole.g, whole.h, whole.i, whole.aj),
              std::make_tuple(3, 1.5f, true, "x", "", 0.25f));

    S_ReadyToEnterRoom_Info partial{.c = "untouched"};
    EXPECT_FALSE(ParseMsg_ReadyToEnterRoom(partial, document));
    // Here a is text, "3". The parser then fails on a number that is absent and never reaches c.
    EXPECT_EQ(partial.a + partial.c, "3untouched");
    EXPECT_EQ(log.takeErrors("(err == XML_SUCCESS)=false"), 1);

    EXPECT_FALSE(parse("<head/>"));
    S_KickPlayer_Info kick;
    EXPECT_FALSE(ParseMsg_KickPlayer(kick, document));
    // One error comes from parse() and one from the parser, as both need the root they did not
    // find.
    EXPECT_EQ(log.takeErrors("rootEle=nullptr"), 2);
}

TEST_F(XmlConfigTest, TheRoomListGainsTheRoomsOfTheFishingGameOnly)
{
    S_GetRoomList_Info list;
    parse(R"(<body><game a="50"><room a="9" b="0" c="0"/></game></body>)");
    EXPECT_TRUE(ParseMsg_GetRoomList(list, document));

    parse(R"(<body><game/><any a="51"><room a="1" b="2" c="3" d="Reef"/><hall a="4" b="5"/></any></body>)");
    EXPECT_FALSE(ParseMsg_GetRoomList(list, document));
    // The <game/> without a number makes the result false, yet the loop goes on and still collects
    // the room from the next element.
    EXPECT_EQ(log.takeErrors("err == XML_SUCCESS"), 1);
    ASSERT_EQ(list.rooms.size(), 1u);
    const _Room_Info& room = list.rooms.front();
    EXPECT_EQ(std::tie(room.roomId, room.currentPersons, room.name), std::make_tuple(1, 3, "Reef"));
}

} // namespace

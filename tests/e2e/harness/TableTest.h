// The fixture for what happens at a table. Unless a test changes `rules`, the sea is still: no robots, no map changes,
// and only the fish that the test spawns, which the first hit catches.
#pragma once

#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "tests/e2e/harness/GameTest.h"

#include <google/protobuf/text_format.h>

namespace server {
class Table;
}

namespace e2e {

/// A message from its fields in text form, such as `result: 0 gold: 5`.
template <class Message>
Message message(const std::string& fields)
{
    Message parsed;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, &parsed)) << fields;
    return parsed;
}

class TableTest : public GameTest {
protected:
    TableTest();

    /// From the room list, or from the very start: asks for that room, and settles.
    void chooseRoom(int index = 0);
    /// The same, and ends with the table ready for play and the guide seen already.
    void sitDown(int index = 0);
    /// Waits until the loading screen has gone.
    void waitForTable();
    /// By the back key; ends on the room list.
    void leaveTable();

    /// Taps the button with that tag in one of the two side menus, which it opens if need be.
    void tapMenu(int buttonTag);

    /// Runs the task on the player's table in the server.
    void atTable(const std::function<void(server::Table&)>& task);
    /// Spawns a kind, and gives the id of its first fish once that is well inside the screen.
    int spawn(int kind);
    /// Fires at the fish until it is caught.
    void catchFish(int fishId);

    static bool isSwimming(int fishId);
    static fish::enCannonBack_ID mySeat() { return fish::dataCenter().getMySeat()->seat_id; }
    static const S_Fish_String_Info& tableTexts() { return fish::dataCenter().GetStringInfo(); }
    /// The player's counter, and every seat's record and panel, hold the gold that the server's books do.
    void expectGoldAsOnServer();
};

} // namespace e2e

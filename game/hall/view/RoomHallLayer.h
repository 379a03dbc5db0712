// The room list: a card for each of the first four rooms, with its cannon multiple and the gold that it is meant for.
#pragma once

#include "game/hall/view/HallScreen.h"

struct _Room_Info;

namespace hall {

class RoomHallLayer : public HallScreen {
public:
    static engine::Ref<RoomHallLayer> create() { return engine::make<RoomHallLayer>(); }
    RoomHallLayer();
    bool init();

private:
    static const Plan kPlan;

    bool showRooms(engine::Node& layout);
    /// Without a room the card shows no figures.
    static void showRoom(engine::Node& card, const _Room_Info* room);

    static void click_enterRoom(int cardTag);
    static void clickRoomInfo_enterRoom(int cardTag) { click_enterRoom(cardTag); }
    static void click_back();
};

} // namespace hall

#include "game/hall/model/Hall_DataCenter.h"

#include "game/app/NativeEntries.h"
#include "game/tools/Xml.h"

namespace hall {

bool Hall_DataCenter::init()
{
    _ReadConfigInfo();
    _ReadStringInfo();
    return true;
}

void Hall_DataCenter::setRoomsList(const S_GetRoomList_Info& rooms)
{
    m_rooms = rooms;
    app::publishRooms(m_rooms.rooms);
}

bool Hall_DataCenter::_ReadConfigInfo()
{
    const tools::XmlFile file("hall/config/config.xml", "config");
    if (!file)
        return false;
    const tools::XmlElement game = file.root().child("game");
    CHECK_PTR(game, false);
    m_gameInfo = {
        .name = game.attribute("name"),
        .id = game.intAttribute("id", m_gameInfo.id),
        .icon = game.attribute("icon"),
        .url = game.attribute("url"),
        .packetname = game.attribute("packetname"),
        .mainactivityname = game.attribute("mainactivityname"),
        .appname = game.attribute("appname"),
    };
    return true;
}

bool Hall_DataCenter::_ReadStringInfo()
{
    const tools::XmlFile file("hall/config/string.xml", "config");
#define HALL_TEXT_SLOT(name) {#name, m_strings.name},
    return file && file.root().requireTexts({HALL_TEXTS(HALL_TEXT_SLOT)});
#undef HALL_TEXT_SLOT
}

} // namespace hall

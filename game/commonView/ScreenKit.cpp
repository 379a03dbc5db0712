#include "game/commonView/ScreenKit.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "game/app/App.h"
#include "game/app/Notifications.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"
#include "game/tools/ui/RaceMessage.h"
#include "game/tools/ui/ViewKit.h"

namespace screen_kit {

void addNoticeBar(engine::Node& screen, engine::Vec2 position, int tag, int zOrder)
{
    const std::string picture = "tools/notice.png";
    const auto& faces = hall::Hall_FriendsManage::GetInstance()->m_dataCenter.m_vecEmoji;
    auto* race = screen.addChild(tools::ui::RaceMessage::create(picture, picture, faces), zOrder, tag);
    CHECK_PTR(race);
    race->setPosition(position);
    race->setNoMsgEnsconce(true);

    const auto addRaseMessage = [race](const Event_AddRaseMessage& event) {
        tools::ui::RACE_MSG_TYPE notice{{}, event.count};
        for (const auto& segment : event.segments)
            notice.items.emplace_back(segment.text, segment.color);
        race->addRaceMessage(notice);
    };
    race->observe(app::notify::kAddRaseMessage, addRaseMessage);
}

bool selectTab(const engine::Node* layout, int oldTag, int newTag, const char* name, tools::Site site)
{
    if (auto* oldTab = layout ? layout->child<engine::Button>(oldTag) : nullptr)
        oldTab->setPictures("module/common/btn1.png");
    auto* newTab = tools::ui::childOf<engine::Button>(layout, newTag, name, site);
    if (newTab)
        newTab->setPictures("module/common/btn3.png");
    return newTab != nullptr;
}

void restartMusic(const std::string& path)
{
    engine::audio().stopMusic();
    if (app::globalData().isAudible())
        engine::audio().playMusic(path);
}

} // namespace screen_kit

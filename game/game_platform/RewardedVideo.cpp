// The platform layer's part in a rewarded video: the offer, the playing, the request for the reward and its answer.
#include "engine/app/Director.h"
#include "game/app/App.h"
#include "game/app/Device.h"
#include "game/commonView/SceneViewManage.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/game_platform/Platform_MsgHandler.h"
#include "game/game_platform/VideoOffers.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/tools/Format.h"
#include "game/tools/Numbers.h"
#include "game/tools/Utf8.h"
#include "game/tools/Xml.h"
#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "protoc/MessageIds.h"

#include <cstdlib>

namespace {

// Together with kInSoManyCatches this is the chance of an offer: the remainder runs from 0 to 2499
// and 0 to 4 pass, so 5 in 2500, or one in 500 on average.
constexpr long kOffers = 5;
constexpr long kInSoManyCatches = 2500;
constexpr int kCatchOfferZ = 40;
/// Over the box that says that the gold has run out.
constexpr int kNoCoinsOfferZ = 51;
// Counted in bytes, so a text with multi-byte characters reaches it with fewer characters.
constexpr std::size_t kMaxPromptBytes = 255;

} // namespace

void GamePlatformCenter::PlatformShootBulletHandle(int /*bulletId*/)
{
    // The draw comes first, so the scene is searched for an open offer only in the rare case that
    // it succeeds.
    if (lrand48() % kInSoManyCatches < kOffers && !SceneViewManage::getChildFromCurScene(UIVideoAdsAward::kTag))
        SceneViewManage::addDialog(UIVideoAdsAward::create(), "videoLayer", kCatchOfferZ, UIVideoAdsAward::kTag);
}

void GamePlatformCenter::_noCoin()
{
    LOG_INFO("out of coins");
    // The player can run short again while the offer is up; this keeps a second one from being
    // laid over it.
    if (SceneViewManage::getChildFromCurScene(UINoCoinsVideoAdsAward::kTag))
        return;
    const auto offer = UINoCoinsVideoAdsAward::create();
    // Placed only once it has been added. With a visible height of 720 the centre of the offer is
    // at 720 / 4 - 30 = 150.
    if (SceneViewManage::addDialog(offer, "videoLayer", kNoCoinsOfferZ, UINoCoinsVideoAdsAward::kTag))
        offer->setPosition(engine::visibleSize().width / 2, engine::visibleSize().height / 4 - 30);
}

void GamePlatformCenter::playVideo(int clickPoint)
{
    // Kept until the video ends, because videoPlaySuccess gets no argument and the reward request
    // must name the offer that was taken.
    m_videoClickPoint = clickPoint;
    app::device().showVideoAds();
}

void GamePlatformCenter::videoPlaySuccess()
{
    LOG_INFO("the video was watched");
    // The session is looked up inside the posted task, not before it, since the table may close in
    // the meantime. Without a model tableModel() is not called, and the null session ends the
    // task.
    engine::scheduler().post([] {
        tools::Session* sess = fish::g_fish.getModelMgr() ? fish::tableModel().GetRoomSession() : nullptr;
        CHECK_PTR(sess);
        CHECK_TRUE(sess->IsValid());
        com_protocol::GetOverseasVideoRewardReq request;
        request.set_click_point(getInstance()->m_videoClickPoint);
        sess->send(room_msg::VideoRewardReq, request);
    });
}

const std::vector<SVideoAdsAward>& GamePlatformCenter::getVideoAdsAward()
{
    // The file is read until it has given at least one entry; after that the kept list is
    // returned.
    if (!m_videoAwards.empty())
        return m_videoAwards;
    const tools::XmlFile file("platform/vedioAdsAward.xml", "config");
    for (const tools::XmlElement item : file.root().list("item")) {
        const tools::XmlElement type = item.child("type");
        const tools::XmlElement num = item.child("num");
        // An incomplete entry is logged and skipped, and the rest are still read. When both
        // children are missing, the log names type.
        if (type && num)
            m_videoAwards.push_back({type.intText(), num.intText(), item.attribute("desc")});
        else
            tools::logNull(type ? "num" : "type");
    }
    return m_videoAwards;
}

void Platform_MsgHandler::HandlerPlayVideoSuccessRsp(const void* data, int length)
{
    LOG_INFO("the video's reward has arrived");
    com_protocol::GetOverseasVideoRewardRsp rsp;
    if (!tools::parseBody(rsp, data, length))
        return;
    // The table may have been closed between the request and this answer.
    CHECK_PTR(fish::g_fish.getModelMgr());

    std::string text = "reward : ";
    for (const auto& reward : rsp.rewards()) {
        // An item type that the client does not know is left out of the text, and the other
        // rewards still count.
        const app::S_Items_Info* item = app::globalData().getItemInfo(tools::clampToInt(reward.type()));
        if (!item)
            continue;
        // The server reports the count of any other item with a notice of its own.
        if (item->type == enItemsType_gold && !fish::Fish_MsgHandler::grantMyGold(reward.num()))
            return;
        text += tools::formatText("%s:%d", item->name, reward.num());
    }
    fish::modelObserver().onPopupPromptBox(tools::utf8Truncate(text, kMaxPromptBytes), {});
    // The answer is not matched to the offer that led to it, so both tags are cleared.
    SceneViewManage::RemoveChildFromCurScene(UIVideoAdsAward::kTag);
    SceneViewManage::RemoveChildFromCurScene(UINoCoinsVideoAdsAward::kTag);
}

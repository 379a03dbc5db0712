/*
 * Receives the host's calls and passes them on. Room queries read a copy of the room list that
 * publishRooms replaces as a whole under a lock. Download progress is posted to the scheduler,
 * while purchase and video results go straight to their centers on the calling thread.
 */
#include "game/app/NativeEntries.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/game_platform/PayCenter.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/tools/RoomInfo.h"

#include <mutex>
#include <optional>

namespace app {

namespace {

std::mutex roomsMutex;
std::vector<_Room_Info> publishedRooms;

std::optional<_Room_Info> roomAt(int index)
{
    const std::lock_guard lock(roomsMutex);
    // The cast turns a negative index into a huge one, so -1 becomes 4294967295 and fails the same
    // test as an index past the end.
    if (static_cast<unsigned>(index) >= publishedRooms.size())
        return std::nullopt;
    // Returns a copy made under the lock, so a later publishRooms cannot change it.
    return publishedRooms[index];
}

} // namespace

void publishRooms(const std::vector<_Room_Info>& rooms)
{
    const std::lock_guard lock(roomsMutex);
    publishedRooms = rooms;
}

bool jniHaveRoom(int index)
{
    return roomAt(index).has_value();
}

int jniGetRoomID(int index)
{
    // The list may shrink after jniHaveRoom said yes, as each call locks separately; a default
    // room then supplies the answer.
    return roomAt(index).value_or(_Room_Info{}).roomId;
}

std::string jniGetRoomName(int index)
{
    return roomAt(index).value_or(_Room_Info{}).name;
}

void jniUpdateDownAppProgress(int progress, int value)
{
    // Captures by value, because the task can run after this function has returned.
    engine::scheduler().post([=] { hall::model().updateDownAppProgress(progress, value); });
}

void jniGooglePayInit(bool available)
{
    PayCenter::getInstance()->SetGooglePayInit(available);
}

void jniGooglePayFail(const std::string& transactionId, const std::string& orderId)
{
    // A failure carries no amount, package, product or token, hence the 0 and the empty texts.
    PayCenter::getInstance()->HandleGooglePayResult({PayCenter::kFailed, transactionId, 0, orderId, "", "", ""});
}

void jniGooglePaySuccess(const std::string& transactionId, float money, const std::string& orderId,
                         const std::string& packageName, const std::string& productId, const std::string& purchaseToken)
{
    PayCenter::getInstance()->HandleGooglePayResult(
        {PayCenter::kPaid, transactionId, money, orderId, packageName, productId, purchaseToken});
}

void jniGoogleQueryInventoryResults(const std::string& inventory)
{
    PayCenter::getInstance()->HandleGooglePayQueryInventoryResults(inventory);
}

void jniVideoPlaySuccess()
{
    engine::log("platform: ************ videoPlaySuccess!!!!!!");
    GamePlatformCenter::videoPlaySuccess();
}

} // namespace app

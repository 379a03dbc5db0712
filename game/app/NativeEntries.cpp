#include "game/app/NativeEntries.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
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
    if (static_cast<unsigned>(index) >= publishedRooms.size())
        return std::nullopt;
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
    return roomAt(index).value_or(_Room_Info{}).roomId;
}

std::string jniGetRoomName(int index)
{
    return roomAt(index).value_or(_Room_Info{}).name;
}

void jniUpdateDownAppProgress(int progress, int value)
{
    engine::scheduler().post([=] { hall::model().updateDownAppProgress(progress, value); });
}

void jniGooglePayInit(bool /*available*/)
{
    // SEAM(issue 11): post PayCenter::SetGooglePayInit(available) to the main thread.
}

void jniGooglePayFail(const std::string& /*transactionId*/, const std::string& /*orderId*/)
{
    // SEAM(issue 11): PayCenter::HandleGooglePayResult(1, transactionId, 0, orderId, "", "", "").
}

void jniGooglePaySuccess(const std::string& /*transactionId*/, float /*money*/, const std::string& /*orderId*/,
                         const std::string& /*packageName*/, const std::string& /*productId*/,
                         const std::string& /*purchaseToken*/)
{
    // SEAM(issue 11): PayCenter::HandleGooglePayResult(0, and the six arguments in order).
}

void jniGoogleQueryInventoryResults(const std::string& /*inventory*/)
{
    // SEAM(issue 11): PayCenter::HandleGooglePayQueryInventoryResults(inventory).
}

void jniVideoPlaySuccess()
{
    engine::log("platform: ************ videoPlaySuccess!!!!!!");
    // SEAM(issue 11): GamePlatformCenter::videoPlaySuccess().
}

} // namespace app

// The calls that the device makes into the game. Each may come on any thread: the room queries answer at once from a
// guarded copy of the lobby's list, and everything else is handed to the main thread. host/jni exports them to Java.
#pragma once

#include <string>
#include <vector>

struct _Room_Info;

namespace app {

/// The lobby calls this whenever it replaces its room list.
void publishRooms(const std::vector<_Room_Info>& rooms);

bool jniHaveRoom(int index);
/// 0 and the empty text for an index that `jniHaveRoom` refuses.
int jniGetRoomID(int index);
std::string jniGetRoomName(int index);

void jniUpdateDownAppProgress(int progress, int value);

void jniGooglePayInit(bool available);
void jniGooglePayFail(const std::string& transactionId, const std::string& orderId);
void jniGooglePaySuccess(const std::string& transactionId, float money, const std::string& orderId,
                         const std::string& packageName, const std::string& productId,
                         const std::string& purchaseToken);
/// `inventory` is "id,price,id,price,".
void jniGoogleQueryInventoryResults(const std::string& inventory);

void jniVideoPlaySuccess();

/// The game has no use for the location.
inline void jniUpdateLocation(const std::string&, const std::string&) {}

} // namespace app

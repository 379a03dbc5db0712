/*
 * Guards the wire format by comparing the serialised size of each listed schema descriptor with a
 * fixed number. The descriptors come from the pool of schemas compiled into the program, so no
 * .proto file is read while the test runs.
 */
#include "protoc/LOGINSRV_LOGOUT.pb.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

// The servers hold the same schemas. A renamed, added or dropped field or import changes a descriptor's size.
TEST(Schemas, HaveTheSizesOfTheServersOwn)
{
    const std::pair<const char*, size_t> sizes[] = {
        {"BUSINESS_GET_MALL_CONFIG.proto", 1959},
        {"BUSINESS_GET_MULTI_USER_INFO.proto", 269},
        {"CLIENT_CHAT.proto", 968},
        {"CLIENT_ENTER_ROOM_VERIFY.proto", 290},
        {"CLIENT_FRIEND_MANAGER.proto", 805},
        {"CLIENT_GET_LOGIN_LIST.proto", 239},
        {"CLIENT_NOTIFY.proto", 229},
        {"CLIENT_RANKING_LIST.proto", 699},
        {"CLIENT_VERSION_MANAGER.proto", 216},
        {"DOWNJOY_CLIENT.proto", 1087},
        {"GAME_RECORD_STORAGE.proto", 222},
        {"GameOpinion.proto", 1172},
        {"LOGINSRV_CLIENT_FRIEND.proto", 338},
        {"LOGINSRV_FRIEND_MANAGER.proto", 326},
        {"LOGINSRV_GET_HALL.proto", 425},
        {"LOGINSRV_LOGIC_DATA.proto", 461},
        {"LOGINSRV_LOGIN.proto", 394},
        {"LOGINSRV_LOGIN_REWARD.proto", 331},
        {"LOGINSRV_LOGOUT.proto", 59},
        {"LOGINSRV_MODIFY_PASSWORD.proto", 156},
        {"LOGINSRV_NO_GOLD_FREE_GIVE.proto", 254},
        {"OVERSEAS_CLIENT.proto", 848},
        {"SERVICE_COMMON_TYPE.proto", 330},
        {"THIRD_PLATFORM_CLIENT.proto", 1218},
        {"THIRD_PLATFORM_UID_MGR.proto", 462},
        {"login_client.proto", 232},
    };
    // Any generated message leads to the pool that all linked schemas share. This one serves as
    // the way in.
    const auto* pool = com_protocol::ClientLogoutNotify::descriptor()->file()->pool();
    for (const auto& [name, size] : sizes) {
        const auto* file = pool->FindFileByName(name);
        // Stops the test here, since the copy below would use the null pointer.
        ASSERT_NE(file, nullptr) << name;
        google::protobuf::FileDescriptorProto descriptor;
        // CopyTo leaves out comments and source positions, so editing a comment in a schema does
        // not change its size, while a longer field name does.
        file->CopyTo(&descriptor);
        EXPECT_EQ(descriptor.ByteSizeLong(), size) << name;
    }
}

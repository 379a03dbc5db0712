// Parsers for messages that are small XML documents: one element "body", whose attribute "name" gives the kind of
// message and whose other attributes carry the values. Each field is named after its attribute. A parser logs and
// stops at the first number or flag that is missing, keeping what it has read; a missing text reads as empty.
#pragma once

#include "game/tools/RoomInfo.h"

#include <string>

namespace tinyxml2 {
class XMLDocument;
}

struct S_LoginSuccess_Info {
    std::string a;
    float b = 0;
    bool d = false;
};

struct S_LoginFail_Info {
    std::string a;
};

struct S_ReadyToEnterRoom_Info {
    std::string a;
    int b = 0;
    std::string c;
    std::string d;
    int e = 0;
};

struct S_EnterRoomFail_Info {
    int b = 0;
    std::string c;
};

struct S_ValidateSuccess_Info {
    int a = 0;
    float e = 0;
    float f = 0;
    bool g = false;
    std::string h;
    std::string i;
    float aj = 0;
};

struct S_ValidateFailed_Info {
    std::string a;
};

struct S_ShootBullet_Info {
    float a = 0;
    int b = 0;
    int c = 0;
};

struct S_CaptureFish_Info {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
};

struct S_LeavingGameFailed_Info {
    std::string a;
};

struct S_KickPlayer_Info {
    std::string a;
};

struct S_UpdateClient_Info {
    std::string url;
};

namespace XmlConfig {

using Document = tinyxml2::XMLDocument;

/// Parses the bytes into `document` and gives the kind, by which the caller picks one of the parsers below.
bool ParseMsg_First(const void* data, int length, std::string& name, Document& document);

bool ParseMsg_LoginSuccess(S_LoginSuccess_Info& info, const Document& document);
bool ParseMsg_LoginFail(S_LoginFail_Info& info, const Document& document);
bool ParseMsg_ReadyToEnterRoom(S_ReadyToEnterRoom_Info& info, const Document& document);
bool ParseMsg_EnterRoomFail(S_EnterRoomFail_Info& info, const Document& document);
bool ParseMsg_ValidateSuccess(S_ValidateSuccess_Info& info, const Document& document);
bool ParseMsg_ValidateFailed(S_ValidateFailed_Info& info, const Document& document);
bool ParseMsg_ShootBullet(S_ShootBullet_Info& info, const Document& document);
bool ParseMsg_CaptureFish(S_CaptureFish_Info& info, const Document& document);
bool ParseMsg_LeavingGameFailed(S_LeavingGameFailed_Info& info, const Document& document);
bool ParseMsg_KickPlayer(S_KickPlayer_Info& info, const Document& document);
bool ParseMsg_UpdateClient(S_UpdateClient_Info& info, const Document& document);

/// Appends the rooms of the fishing game to those that the list already holds.
bool ParseMsg_GetRoomList(S_GetRoomList_Info& info, const Document& document);

} // namespace XmlConfig

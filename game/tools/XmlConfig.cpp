/*
 * Turns the XML messages of a server into plain records. ParseMsg_First must run first: it parses
 * the bytes into the caller's document and gives the message's name. The other parsers then read
 * that same document, each taking the attributes of its body through a chain of Reader calls whose
 * final state is the result.
 */
#include "game/tools/XmlConfig.h"

#include "game/tools/Xml.h"

#include <tinyxml2.h>

#include <algorithm>

namespace XmlConfig {

using tools::Site;
using tools::XmlElement;

namespace {

constexpr int kFishingGame = 51;

/// Reads one attribute after another until one fails, and converts to whether none has.
class Reader {
public:
    // The default site is taken where the Reader is made, so a failure is logged under the
    // parser's name.
    Reader(XmlElement element, Site site = Site::here()) : m_element(element), m_site(site) {}

    Reader& read(const char* name, auto& number)
    {
        // The && stops at the first failure. Reading numbers a, b and c with b missing sets a,
        // logs once and leaves b and c alone.
        m_sound = m_sound && m_element.require(name, number, m_site);
        return *this;
    }

    // Text is optional: a missing attribute gives "" and does not fail the chain. Being no
    // template, this overload wins over the one above for a std::string.
    Reader& read(const char* name, std::string& text)
    {
        if (m_sound)
            text = m_element.attribute(name);
        return *this;
    }

    operator bool() const { return m_sound; }

private:
    XmlElement m_element;
    Site m_site;
    // Starts false for a missing element, so the chain reads nothing and logs nothing more. It
    // must be declared after `m_element`, which it tests.
    bool m_sound = static_cast<bool>(m_element);
};

XmlElement bodyOf(const Document& document, Site site = Site::here())
{
    const XmlElement body = document.FirstChildElement("body");
    if (!body)
        tools::logNull("rootEle", site);
    return body;
}

} // namespace

bool ParseMsg_First(const void* data, int length, std::string& name, Document& document)
{
    // A negative length counts as empty; cast directly, it would become a huge size.
    const std::string_view text(static_cast<const char*>(data), static_cast<std::size_t>(std::max(length, 0)));
    // A body without a name still gives true, with `name` empty.
    return Reader(tools::parseXml(document, text, "body")).read("name", name);
}

bool ParseMsg_LoginSuccess(S_LoginSuccess_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("a", info.a).read("b", info.b).read("d", info.d);
}

bool ParseMsg_LoginFail(S_LoginFail_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("a", info.a);
}

bool ParseMsg_ReadyToEnterRoom(S_ReadyToEnterRoom_Info& info, const Document& document)
{
    return Reader(bodyOf(document))
        .read("a", info.a)
        .read("b", info.b)
        .read("c", info.c)
        .read("d", info.d)
        .read("e", info.e);
}

bool ParseMsg_EnterRoomFail(S_EnterRoomFail_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("b", info.b).read("c", info.c);
}

bool ParseMsg_ValidateSuccess(S_ValidateSuccess_Info& info, const Document& document)
{
    return Reader(bodyOf(document))
        .read("a", info.a)
        .read("e", info.e)
        .read("f", info.f)
        .read("g", info.g)
        .read("h", info.h)
        .read("i", info.i)
        .read("aj", info.aj);
}

bool ParseMsg_ValidateFailed(S_ValidateFailed_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("a", info.a);
}

bool ParseMsg_ShootBullet(S_ShootBullet_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("a", info.a).read("b", info.b).read("c", info.c);
}

bool ParseMsg_CaptureFish(S_CaptureFish_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("a", info.a).read("b", info.b).read("c", info.c).read("d", info.d);
}

bool ParseMsg_LeavingGameFailed(S_LeavingGameFailed_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("a", info.a);
}

bool ParseMsg_KickPlayer(S_KickPlayer_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("a", info.a);
}

bool ParseMsg_UpdateClient(S_UpdateClient_Info& info, const Document& document)
{
    return Reader(bodyOf(document)).read("url", info.url);
}

bool ParseMsg_GetRoomList(S_GetRoomList_Info& info, const Document& document)
{
    const XmlElement body = bodyOf(document);
    const std::vector<XmlElement> games = body.list("game");
    // An element without "a" reads as 0 and so cannot match.
    const auto game = std::find_if(games.begin(), games.end(),
                                   [](XmlElement each) { return each.intAttribute("a") == kFishingGame; });
    // A list without this game is a valid answer with no rooms; only a missing body is a failure.
    if (game == games.end())
        return static_cast<bool>(body);

    for (const XmlElement element : game->list("room")) {
        // A fresh record each time, so the fields that the message does not carry, such as `ip`
        // and `port`, keep their defaults.
        _Room_Info room;
        // The three numbers are required, the name is not. If the third room lacks "c", the result
        // is false but the first two stay in `info.rooms`.
        if (!Reader(element)
                 .read("a", room.roomId)
                 .read("b", room.reserved)
                 .read("c", room.currentPersons)
                 .read("d", room.name))
            return false;
        // Rooms are added to what the list already holds, so a caller who reuses `info` must clear
        // it first to get only the new ones.
        info.rooms.push_back(std::move(room));
    }
    return true;
}

} // namespace XmlConfig

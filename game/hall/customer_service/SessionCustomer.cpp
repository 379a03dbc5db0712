/*
 * Builds the chat's outgoing XML and routes incoming messages to their parsers. Values are escaped
 * while a message is formatted, then the whole message is converted to GB2312 and handed to the
 * base session. Each successful connect triggers the identification of the player. Incoming bodies
 * are matched to parsers by name, so the parsers are registered before connecting.
 */
#include "game/hall/customer_service/SessionCustomer.h"

#include "engine/base/Utf8.h"
#include "game/app/App.h"
#include "game/tools/BaseFunc.h"
#include "game/tools/Format.h"
#include "game/tools/LocalTime.h"

#include <tinyxml2.h>

using tools::formatText;

namespace {

/// Converts a message to GB2312. A character that the set lacks travels as a numeric reference.
std::string encodeForChannel(std::string_view xml)
{
    std::string encoded;
    for (std::size_t position = 0; position < xml.size();) {
        const std::size_t start = position;
        const char32_t character = engine::utf8::next(xml, position);
        if (character < 0x80) {
            encoded += xml[start];
            continue;
        }
        // Converting one character at a time shows which ones the set lacks: the result is then
        // empty, and U+1F600 travels as a reference with the hex digits 1F600. This happens after
        // escaping, so the reference's ampersand stays intact.
        const std::string converted = tools::u2a(&xml[start], position - start);
        encoded += converted.empty() ? formatText("&#x%X;", character) : converted;
    }
    return encoded;
}

} // namespace

// Files each parser under the name it reports. A later parser with the same name replaces the
// earlier one, so calling Init again renews the set.
template <class... Parsers>
void SessionCustomer::addParsers(CCustomerService& window)
{
    std::unique_ptr<IParseCustomerBase> parsers[] = {std::make_unique<Parsers>(window)...};
    for (std::unique_ptr<IParseCustomerBase>& parser : parsers) {
        const std::string name = parser->GetProtocolName();
        m_parsers[name] = std::move(parser);
    }
}

bool SessionCustomer::Init(std::uint16_t port, const std::string& key, CCustomerService& window)
{
    addParsers<ParseCustomerValidateSuccess, ParseCustomerValidateFailed, ParseCustomerMsg, ParseAnswerLeaveRoom,
               ParseKick>(window);
    if (!Connect(port, [this](tools::net::Xml_TcpConnect*) { GameConnectSuccess(); }))
        return false;
    m_customerKey = key;
    return true;
}

// The key goes out twice, as b and as d, with the nickname between them as c.
void SessionCustomer::SendVerifyAsk()
{
    const std::string key = escaped(m_customerKey);
    send(formatText(R"(<body name="PlayerInfoValidateEx" a="0" b="%s" c="%s" d="%s" e="0" f="" />)", key,
                    escaped(app::globalData().getNickName()), key));
}

// The text is not escaped again, as that would double its ampersands. The closing newline is a
// character reference because an XML parser reads a raw newline in an attribute as a space.
void SessionCustomer::SendMsg(const std::string& agentValue, const std::string& agentName,
                              const std::string& escapedText)
{
    // The service expects b and c the other way round from how it sends them.
    send(formatText(R"(<body name="Msg" a="%s" b="%s" c="%s" d="%s&#xA;" />)", GetSysTime(), escaped(agentValue),
                    escaped(agentName), escapedText));
}

void SessionCustomer::LeaveRoom()
{
    send(R"(<body name="LeavingGame" />)");
}

void SessionCustomer::send(const std::string& message)
{
    const std::string encoded = encodeForChannel(message);
    SendData(encoded.data(), static_cast<int>(encoded.size()));
}

// Numbers are not padded, as in 2024-3-5 9:4:7. If the local time is unavailable, the zeroed value
// gives 1900-1-0 0:0:0.
std::string SessionCustomer::GetSysTime()
{
    const std::tm time = tools::localTime(std::time(nullptr)).value_or(std::tm{});
    return formatText("%d-%d-%d %d:%d:%d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                      time.tm_min, time.tm_sec);
}

// Works in a single pass, so the ampersands it inserts are not escaped again. Bytes of multi-byte
// UTF-8 characters cannot equal these ASCII signs and are copied as they are.
std::string SessionCustomer::escaped(std::string_view text)
{
    std::string result;
    for (const char character : text) {
        switch (character) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&apos;"; break;
        default: result += character;
        }
    }
    return result;
}

// A message that did not parse has an empty name, matches no parser and is dropped. A parser
// therefore gets a body that exists.
void SessionCustomer::ParseAndHandout(const std::string& name, tinyxml2::XMLDocument& document)
{
    if (const auto found = m_parsers.find(name); found != m_parsers.end())
        found->second->Parse(document.FirstChildElement("body"));
}

#include "server/ServiceChat.h"

#include <ctime>
#include <string>
#include <utility>

namespace server {
namespace {

constexpr size_t kLengthSize = 4;
constexpr size_t kHeadSize = kLengthSize + 1;
constexpr size_t kMaxTextSize = 1'000'000; // the client's own limit
constexpr char kMarker = 1;
constexpr std::string_view kPing = R"(<body name="PingData"/>)";

// The client tells an agent by the marker "Support" of hall/customer/string.xml, and takes a line under a name without
// a marker for the echo of its own.
constexpr std::string_view kAgentName = "Support robot";
constexpr std::string_view kEchoName = "You";
constexpr std::string_view kGreeting =
    "Welcome! This is an automatic service of the local server, so no person reads what you write here.";
constexpr std::string_view kAdvice =
    "Thank you! The Help explains the fish and the items. If you run out of gold, look for the free gold button.";

// An attribute's value as it was written. Parsing would turn numeric references into UTF-8 amid the GB2312.
std::string_view rawAttribute(std::string_view xml, const std::string& name)
{
    const std::string opening = " " + name + "=\"";
    // From quote to quote, since a value may end in what looks like an opening.
    for (size_t start = xml.find('"'); start != xml.npos;) {
        const size_t end = xml.find('"', start + 1);
        if (end == xml.npos)
            break;
        if (xml.substr(0, start + 1).ends_with(opening))
            return xml.substr(start + 1, end - start - 1);
        start = xml.find('"', end + 1);
    }
    return {};
}

std::string clockTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    char text[sizeof "00:00"];
    return {text, std::strftime(text, sizeof text, "%H:%M", &fields)};
}

} // namespace

std::optional<size_t> ServiceChat::receive(std::string_view bytes)
{
    if (bytes.size() < kHeadSize)
        return 0;
    size_t size = 0;
    for (size_t i = kLengthSize; i-- > 0;)
        size = size << 8 | static_cast<unsigned char>(bytes[i]);
    if (size > kMaxTextSize)
        return std::nullopt;
    if (bytes.size() < kHeadSize + size)
        return 0;
    handle(bytes.substr(kHeadSize, size));
    return kHeadSize + size;
}

void ServiceChat::send(std::string_view xml)
{
    std::string frame;
    for (size_t i = 0; i < kLengthSize; ++i)
        frame += static_cast<char>(xml.size() >> 8 * i);
    m_write((frame + kMarker).append(xml));
}

// This side of the channel names its attributes by digits.
void ServiceChat::say(std::string_view sender, std::string_view escapedText)
{
    send(R"(<body name="Msg" 1=")" + clockTime() + R"(" 2=")" + std::string(sender) + R"(" 3="1" 4=")" +
         std::string(escapedText) + R"(" />)");
}

void ServiceChat::handle(std::string_view xml)
{
    const std::string_view name = rawAttribute(xml, "name");
    if (name == "PingData") {
        send(kPing);
    } else if (name == "PlayerInfoValidateEx") {
        send(R"(<body name="ValidateSuccess" />)");
        say(kAgentName, kGreeting);
    } else if (name == "Msg") {
        say(kEchoName, rawAttribute(xml, "d"));
        if (!std::exchange(m_hasAdvised, true))
            say(kAgentName, kAdvice);
    } else if (name == "LeavingGame") {
        send(R"(<body name="AnswerLeave" a="true" />)");
    }
}

} // namespace server

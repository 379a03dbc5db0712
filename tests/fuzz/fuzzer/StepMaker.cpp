// Which steps follow each other.
#include "tests/fuzz/fuzzer/StepMaker.h"

#include "game/tools/net/Frames.h"
#include "tests/fuzz/driver/Driver.h"
#include "tests/fuzz/driver/ServerMessages.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/strutil.h>
#include <google/protobuf/text_format.h>

namespace fuzz {

namespace {

using google::protobuf::CEscape;
using std::to_string;
using Text = const char*;

/// After these the rest of a script often finds nobody listening.
bool endsSession(const ServerMessage& message)
{
    for (const Text name : {"LoginRsp", "DeviceUsernameRsp", "RepeatLoginNotify", "VersionCheckRsp", "VerifyRsp",
                            "EnterTableRsp", "QuitRsp", "RoomClosedNotify", "GoldLimitQuitRsp"}) {
        if (message.name == name)
            return true;
    }
    return false;
}

// ShortDebugString puts the whole body on one line, as a step requires. The caller adds the
// newline.
std::string stepFor(const ServerMessage& message, const google::protobuf::Message* body)
{
    return message.channel + ' ' + message.name + (body ? ' ' + body->ShortDebugString() : "");
}

} // namespace

// Each chance applies only if the ones above it failed. In the lobby, scenes get 30%, messages 60%
// of the remaining 70%, which is 42%, and the player 45% of the remaining 28%, about 13%.
std::string StepMaker::someSteps(std::string_view opening)
{
    const bool inLobby = opening == "splash" || opening == "lobby";
    // Now and then the other channel is chosen, so messages also arrive where they are not
    // expected.
    const std::string channel = chance(inLobby ? 95 : 15) ? "lobby" : "room";

    if (opening != "splash" && chance(30))
        return sceneSteps(inLobby);
    if (chance(60))
        return messageSteps(channel);
    if (chance(45))
        return playerSteps();
    if (chance(30))
        return waitStep();
    if (chance(55))
        return brokenStep(channel);
    // The messages are sent between minimising and restoring, and the final wait gives the game
    // time to react.
    if (chance(30))
        return "minimise\n" + messageSteps(channel) + "restore\n" + waitStep();
    if (chance(25))
        return pick<Text>({"close lobby\n", "close room\n", "close service\n", "refuse\n"});
    if (opening == "doorstep" && chance(70))
        return sittingDownSteps(below(4));
    if (opening == "splash")
        return chance(50) ? openingSteps("lobby") : messageStep(anyMessage("directory"));
    // sittingDownSteps begins at the room list, so the script first goes there, from the lobby or
    // out of the room.
    return (inLobby ? "press beginGame\n" : "room QuitRsp\n") + waitStep() + sittingDownSteps(below(4));
}

// Draws until a message fits. The channel must therefore occur in the table, or this never
// returns. Messages that end the session are accepted only one time in four.
const ServerMessage& StepMaker::anyMessage(std::string_view channel)
{
    while (true) {
        const ServerMessage& message = serverMessages()[below(serverMessages().size())];
        if (message.channel == channel && (!endsSession(message) || chance(25)))
            return message;
    }
}

std::string StepMaker::messageSteps(std::string_view channel)
{
    const std::vector<ServerMessage>& all = serverMessages();
    // The subtraction gives an index because anyMessage returns a reference into this same vector.
    const std::ptrdiff_t first = &anyMessage(channel) - all.data();
    std::string steps;
    std::ptrdiff_t next = first;
    do {
        // Only talk comes in floods; it has histories that fill up.
        const std::string& name = all[next].name;
        // The prefix has no newline, so it applies to the message step appended next.
        if ((name.find("Chat") != std::string::npos || name.starts_with("System")) && chance(4))
            steps += "times " + to_string(pick({12, 35, 110})) + ' ';
        steps += messageStep(all[next]) + (chance(50) ? waitStep() : "");
        // Moves up to three places either way from the first message, not from the current one,
        // and stays inside the table: from index 1, a move of -3 gives 0. The neighbour may belong
        // to another channel, which stepFor then writes. One that ends the session stops the loop
        // before it is added, though the first message may be such a one.
        next = std::clamp<std::ptrdiff_t>(first + below(7) - 3, 0, std::ssize(all) - 1);
    } while (chance(50) && !endsSession(all[next]));
    return steps + (chance(30) ? waitStep() + playerSteps() : "");
}

std::string StepMaker::messageStep(const ServerMessage& message, const std::string& givenFields)
{
    // Drawn anew for each message, before fill runs.
    m_wildness = pick({0, 10, 30, 80});
    const auto body = message.parse("");
    if (body) {
        fill(*body);
        // Merged after the random filling, so that given single fields win; given items of a
        // repeated field are appended to the random ones.
        google::protobuf::TextFormat::MergeFromString(givenFields, body.get());
    }
    return stepFor(message, body.get()) + '\n';
}

// Returns the step unchanged if it is not a known message with fields that parse. That covers
// waits and taps, and also "times 12 lobby ...", since "times" is no channel.
std::string StepMaker::varied(const std::string& step)
{
    std::string_view rest = step;
    const std::string_view channel = takeUntil(' ', rest);
    if (channel == "press" && chance(30))
        return "press " + to_string(below(60));
    const ServerMessage* message = findServerMessage(channel, takeUntil(' ', rest));
    const auto body = message ? message->parse(std::string(rest)) : nullptr;
    if (!body || body->GetDescriptor()->field_count() == 0)
        return step;
    m_wildness = 50;
    // One top-level field, picked at random, is handed to fill. The check above ensures that there
    // is one to pick.
    fill(*body, *body->GetDescriptor()->field(below(body->GetDescriptor()->field_count())), below(5));
    return stepFor(*message, body.get());
}

std::string StepMaker::brokenStep(std::string_view channel)
{
    const ServerMessage& message = anyMessage(channel);
    const auto body = message.parse("");
    if (body)
        fill(*body);
    // The partial form serialises even when required fields are missing.
    const std::string bytes = body ? body->SerializePartialAsString() : text();
    if (chance(75)) {
        // Three in four keep the real id, 22.5% take one below 120, and the last 2.5% take any
        // 16-bit number.
        const int id = chance(75) ? message.id : chance(90) ? below(120) : below(1 << 16);
        return "raw " + message.channel + ' ' + to_string(id) + ' ' + CEscape(chance(20) ? "" : damaged(bytes)) + '\n';
    }

    // Frames cut in two, some of them damaged.
    const bool isXml = chance(30);
    // With a control frame ahead of the data frame, the cut can fall inside either of them or
    // between the two.
    std::string stream = isXml ? tools::net::xmlFrame(text())
                               : tools::net::controlFrame(below(3)) + tools::net::dataFrame(0, message.id, bytes);
    // Only the first 16 bytes are damaged, and the rest follows intact. The limit matters for
    // shorter streams, where substr would throw.
    if (chance(50))
        stream = damaged(stream.substr(0, 16)) + stream.substr(std::min<std::size_t>(16, stream.size()));
    // Can be 0 or the full length, which leaves one of the two pieces empty.
    const std::size_t cut = below(stream.size() + 1);
    // Both pieces name the same channel, so its frame reader can join them again.
    const std::string verb = "stream " + (isXml ? "service" : message.channel) + ' ';
    return verb + CEscape(stream.substr(0, cut)) + '\n' + verb + CEscape(stream.substr(cut)) + '\n';
}

std::string StepMaker::serviceSteps()
{
    std::string steps;
    do {
        std::string xml = std::string("<body name=\"") +
                          pick<Text>({"Msg", "Msg", "Msg", "Msg", "ValidateSuccess", "ValidateFailed", "AnswerLeave",
                                      "KickPlayer", ""}) +
                          '"';
        for (const Text attribute : {"1", "b", "3", "d"}) {
            // The fourth value refers to characters that XML does not allow: NUL, a surrogate, and
            // one past the last code point, 10FFFF.
            const Text usual = pick<Text>({"true", "Agent", "Hello&#xA;", "&#0;&#xD800;&#x110000;",
                                           "&lt;TEXTFORMAT>&lt;P>&lt;FONT>Hi&lt;/FONT>&lt;/P>&lt;/TEXTFORMAT>",
                                           "&lt;TEXTFORMAT>&lt;P>&lt;FONT/>&lt;/P>&lt;/TEXTFORMAT>"});
            if (chance(85))
                xml += std::string(" ") + attribute + "=\"" + (chance(50) ? usual : text()) + '"';
        }
        xml += "/>";
        // Damage is done before escaping, so it reaches the XML while the step itself stays a
        // readable line.
        steps += (chance(3) ? "times 60 service " : "service ") + CEscape(chance(15) ? damaged(xml) : xml) + '\n';
        steps += chance(30) ? waitStep() + playerSteps() : "";
    } while (chance(60));
    return steps;
}

std::string StepMaker::playerSteps()
{
    // Gives x from 0 to 1279 and y from 0 to 719, with a leading space so that points can be
    // chained after a verb.
    const auto point = [this] { return ' ' + to_string(below(1280)) + ' ' + to_string(below(720)); };
    std::string steps;
    do {
        // As in someSteps, each chance covers what is left: 72% presses, then 35% of the other
        // 28%, about 10%, taps or holds.
        if (chance(72))
            steps += "press " + to_string(below(60));
        else if (chance(35))
            steps += (chance(80) ? "tap" : "hold") + point();
        else if (chance(30))
            steps += "drag" + point() + point();
        else if (chance(30))
            steps += "back";
        else
            steps += (chance(70) ? "fill " : "type ") +
                     CEscape(chance(60) ? pick<Text>({"hello1", "13800000000", "a@b.cc", "me"}) : text());
        // Starts with the newline that ends the action. About one action in ten has no wait after
        // it, so the next follows at once.
        steps += chance(80) ? "\nwait 0.5\n" : chance(50) ? "\nwait 0.02\n" : "\n";
    } while (chance(55));
    return steps;
}

std::string StepMaker::waitStep()
{
    // The repeated entries are weights that favour the shortest wait.
    return std::string("wait ") + pick<Text>({"0.02", "0.02", "0.02", "0.02", "0.05", "0.1", "0.5", "1.5", "5"}) + '\n';
}

} // namespace fuzz

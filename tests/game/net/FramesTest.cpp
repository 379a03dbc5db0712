/*
 * Checks the frame builders against literal bytes and the reader against streams cut in many ways.
 * readInPieces gives a FrameReader one piece at a time, takes out all complete frames after each,
 * and turns them into short texts, so the tests compare plain lists. A reader that broke adds
 * "broken" as the last entry.
 */
#include "game/tools/net/Frames.h"

#include <gmock/gmock.h>

namespace {

using namespace tools::net;
using namespace std::string_literals;
using Protocol = FrameReader::Protocol;

/// Feeds the stream in pieces of one size and describes what comes out.
std::vector<std::string> readInPieces(Protocol protocol, std::string_view stream, std::size_t pieceSize)
{
    FrameReader reader(protocol);
    std::vector<std::string> frames;
    for (std::size_t start = 0; start < stream.size(); start += pieceSize) {
        reader.append(stream.substr(start, pieceSize));
        // A loop, because one piece can complete several frames.
        while (const auto frame = reader.next()) {
            frames.push_back(frame->controlFlag ? "control " + std::to_string(*frame->controlFlag)
                                                : std::to_string(frame->msgId) + ":" + frame->payload);
        }
    }
    if (reader.isBroken())
        frames.push_back("broken");
    return frames;
}

TEST(Frames, HaveTheBytesThatTheServersExpect)
{
    // The big-endian length counts the whole frame: 24 bytes of header and 3 of payload give 0x1B.
    // The s suffix keeps the zero bytes in the string.
    EXPECT_EQ(dataFrame(7, 0x1234, "abc"), "\0\0\0\x1B\0\2\0\0\0\0\0\7\0\0\x12\x34\0\0\0\0\0\0\0\3abc"s);
    EXPECT_EQ(controlFrame(0), "\0\0\0\x08\1\0\0\0"s);
    // The XML length is little-endian, 0x0102 as 2, 1, 0, 0, and counts the payload alone.
    EXPECT_EQ(xmlFrame(std::string(0x0102, 'x')).substr(0, 6), "\2\1\0\0\1x"s);
}

TEST(Frames, ComeOutTheSameHoweverTheStreamIsCut)
{
    const std::string game = dataFrame(1, 8, "first") + controlFrame(1) + dataFrame(1, 0xFFFE) + dataFrame(1, 9, "x");
    const std::string xml = xmlFrame("<a/>") + "\0\0\0\0\2"s + xmlFrame("<b/>");
    // Size 1 cuts between all bytes, and the largest size gives the game stream in one piece.
    for (std::size_t pieceSize = 1; pieceSize <= game.size(); ++pieceSize) {
        EXPECT_THAT(readInPieces(Protocol::Game, game, pieceSize),
                    testing::ElementsAre("8:first", "control 1", "65534:", "9:x"));
        EXPECT_THAT(readInPieces(Protocol::Xml, xml, pieceSize), testing::ElementsAre("0:<a/>", "0:", "0:<b/>"));
    }
}

TEST(Frames, ALengthOutOfBoundsBreaksTheStream)
{
    // A control frame of 7 bytes and a data frame of 0x17, or 23, are each one byte too short. At
    // the top, 99,984 bytes of payload plus the 24 of header still pass, and one more breaks the
    // stream.
    const struct {
        Protocol protocol;
        std::string stream;
        bool broken;
    } cases[] = {
        {Protocol::Game, "\0\0\0\7\1\0\0\0"s + controlFrame(1), true},
        {Protocol::Game, "\0\0\0\x17\0\0\0\0"s + controlFrame(1), true},
        {Protocol::Game, "\xFF\xFF\xFF\xFF\0\0\0\0"s, true},
        {Protocol::Game, dataFrame(1, 1, std::string(99'984, 'x')), false},
        {Protocol::Game, dataFrame(1, 1, std::string(99'985, 'x')), true},
        {Protocol::Xml, xmlFrame(std::string(1'000'000, 'x')), false},
        {Protocol::Xml, xmlFrame(std::string(1'000'001, 'x')), true},
    };
    for (const auto& each : cases) {
        const auto frames = readInPieces(each.protocol, each.stream, 4096);
        // One entry exactly: the valid control frame behind a bad length must not come out.
        ASSERT_EQ(frames.size(), 1u) << each.stream.size();
        EXPECT_EQ(frames.front() == "broken", each.broken) << each.stream.size();
    }
}

} // namespace

/*
 * Pins down small helpers for text, angles, numbers and time, mostly at the edges: formats that do
 * not fit their values, cuts inside a character, dates out of range, sums that overflow. The tests
 * share no state.
 */
#include "game/tools/BaseFunc.h"
#include "game/tools/CMyTime.h"
#include "game/tools/Format.h"
#include "game/tools/Numbers.h"

#include <gmock/gmock.h>

namespace {

using namespace tools;
using Texts = std::vector<std::string>;

TEST(FormatText, SubstitutesAsPrintfDoes)
{
    EXPECT_EQ(formatText("%s x%d, 100%%", std::string("Flower"), 3), "Flower x3, 100%");
    EXPECT_EQ(formatText("%02d:%-3s|%.2f %.0f %02X", 5, "a", 6.0f, 7, 11), "05:a  |6.00 7 0B");
    // The size comes from the value and not from the format: %d shows a 64-bit number whole, and
    // %lld takes a plain int.
    EXPECT_EQ(formatText("%d %lld %u", 5'000'000'000LL, -1, 4'000'000'000u), "5000000000 -1 4000000000");
}

TEST(FormatText, BearsAFormatThatDoesNotFitItsValues)
{
    EXPECT_EQ(formatText("%s and %d", 12, "text"), "12 and text");
    EXPECT_EQ(formatText("%d, %s, %d", 1), "1, %s, %d");
    // None of these counts as a placeholder, so the text stays as it is and the 1 is not used.
    EXPECT_EQ(formatText("%n %*d %999999999d 50% done %", 1), "%n %*d %999999999d 50% done %");
    // Inserted text is not scanned again, so the "%d" put in first stays, and the spare 2 is
    // dropped.
    EXPECT_EQ(formatText("%s %d", "%d", 1, 2), "%d 1");
}

TEST(Utf8Cuts, NeverSplitACharacter)
{
    EXPECT_EQ(Utf8_subStr("ab鱼c", 0, 3), "ab鱼");
    EXPECT_EQ(Utf8_subStr("ab鱼c", 1, 1), "b");
    EXPECT_EQ(Utf8_subStr("ab鱼c", 2, 99), "鱼c");
    EXPECT_EQ(Utf8_subStr("ab", 3, 1) + Utf8_subStr("ab", -1, 2) + Utf8_subStr("ab", 0, 0), "");
    // Here the limit counts bytes, while Utf8_subStr counts characters. The fish takes bytes 3 to
    // 5, so a limit of 4 drops it whole.
    EXPECT_EQ(utf8Truncate("ab鱼c", 4), "ab");
    EXPECT_EQ(utf8Truncate("ab鱼c", 5), "ab鱼");
}

TEST(SplitString, KeepsEmptyPiecesExceptTheLast)
{
    // Pieces are added behind what the vector already holds.
    const std::pair<const char*, Texts> cases[] = {
        {"a,,b", {"old", "a", "", "b"}}, {"a,b,", {"old", "a", "b"}}, {",a", {"old", "", "a"}}, {"", {"old"}}};
    for (const auto& [text, expected] : cases) {
        Texts pieces{"old"};
        My_SplitString(text, ',', pieces);
        EXPECT_EQ(pieces, expected);
    }
}

TEST(EnglishDate, HasOrdinalsAndLeavesOutWhatIsOutOfRange)
{
    EXPECT_EQ(GetEnglistDateString(3, 2, 2015), "March 2nd,2015");
    EXPECT_EQ(GetEnglistDateString(12, 31, -1), "December 31st");
    EXPECT_EQ(GetEnglistDateString(1, 13, -1), "January 13th");
    // Month 13 and day 32 are left out, but the year keeps its comma.
    EXPECT_EQ(GetEnglistDateString(13, 32, 2015), ",2015");
}

TEST(CharacterSets, ConvertWhollyOrNotAtAll)
{
    EXPECT_EQ(u2a("a你", 4), "a\xC4\xE3");
    EXPECT_EQ(a2u("a\xC4\xE3", 3), "a你");
    // One character without a counterpart empties the whole result, the convertible "a" included.
    EXPECT_EQ(u2a("a🐟", 5), "");
    EXPECT_EQ(a2u("a\xC4", 2), "");
}

TEST(Headings, RunClockwiseFromUp)
{
    // Each row is dx, dy and the angle. Left is 270 but up-left is -45 and not 315, so callers can
    // meet negative angles.
    const float cases[][3] = {{0, 0, 0},    {1, 1, 45},    {-1, 1, -45}, {1, 0, 90},
                              {0, -1, 180}, {-1, -1, 225}, {-1, 0, 270}};
    for (const auto& [dx, dy, degrees] : cases)
        EXPECT_NEAR(CalAngleA(10, 20, 10 + dx, 20 + dy), degrees, 1e-4) << dx << "," << dy;
}

TEST(Numbers, StopAtTheEndsOfTheirRange)
{
    EXPECT_EQ(saturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(saturatingSub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(saturatingMul(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(leadingInt("99999999999999999999 gold"), INT_MAX);
    EXPECT_EQ(leadingInt("gold"), 0);
}

TEST(FrameTime, RoundsToTheNearestMillisecondButNeverToZero)
{
    EXPECT_EQ(CMyTime::CalcFrameTime(5, 5), 1);
    // 1499 rounds down to 1 and 1500 up to 2; only a result of 0 is lifted to 1.
    EXPECT_EQ(CMyTime::CalcFrameTime(0, 1499), 1);
    EXPECT_EQ(CMyTime::CalcFrameTime(0, 1500), 2);
}

} // namespace

/*
 * Turns a seed into fish paths by drawing numbers in a fixed order. A notice sets the seed, then a
 * formation, category or kind picks the maker that appends the records. The helpers at the end
 * give makers their raw paths, either drawn from border to border or taken from a table and
 * mirrored. All of them advance the same seed, so one draw more or less shifts everything after
 * it.
 */
#include "game/games/fish/paths/FishTraceFactory.h"

#include "game/games/fish/paths/Path.h"

#include <cmath>
#include <cstdio>
#include <numeric>

using namespace fish;

namespace {

enum Category : unsigned { kPlain, kBuoy, kGlasses, kCloud };

constexpr int kSectorCount = 12;
// The mirror values are bits, so a draw of 0 to 3 means none, X, Y or both.
constexpr int kMirrorX = 1;
constexpr int kMirrorY = 2;

// Marks every record in the vector, including those that were there before the maker ran.
void makeAllBezier(FishTraceFactory::Traces& traces)
{
    for (tagServerFishTrace& trace : traces)
        trace.IsBezier = true;
}

} // namespace

FishTraceFactory::FishTraceFactory(float visibleWidth, float visibleHeight, ErrorLog errorLog)
    : m_visibleWidth(visibleWidth), m_visibleHeight(visibleHeight), m_errorLog(std::move(errorLog))
{}

int FishTraceFactory::rand()
{
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. Seed 1 becomes 2745024,
    // whose bits 16 to 30 give a first draw of 41.
    m_seed = m_seed * 214013u + 2531011u;
    return static_cast<int>((m_seed >> 16) & 0x7fff);
}

void FishTraceFactory::genRandAllFishTrace(Traces& traces, int seed, bool isQueue, unsigned category, enFishKind kind)
{
    setSeed(seed);
    // A queue returns before the category is looked at. An unknown category appends nothing.
    if (isQueue)
        return MakeQueueFishes(traces, static_cast<enBeginQueueID>(kind));

    switch (category) {
    case kPlain: return CreateFishTrace(traces, kind);
    case kBuoy: return CreateBuoyFishTrace(traces, kind);
    case kGlasses: return CreateGlassesFish(traces, kind);
    case kCloud: return GetCloudFishTrace(traces, kind);
    }
}

enFishKind FishTraceFactory::getFishKind()
{
    static constexpr int weights[enFishKind_No] = {120, 120, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                                   30,  30,  30,  30,  30,  50,  60,  70,  80,  80,  80,  80};
    // The weights add up to 1890, so the ticket is at most 1889 and the loop stops by kind 23 at
    // the latest. A ticket of 250 loses 120 twice, and the remaining 10 falls within kind 2.
    int ticket = draw(std::accumulate(std::begin(weights), std::end(weights), 0));
    int kind = 0;
    while (ticket >= weights[kind])
        ticket -= weights[kind++];
    return static_cast<enFishKind>(kind);
}

void FishTraceFactory::CreateFishTrace(Traces& traces, enFishKind kind)
{
    static constexpr int redFishGroups[] = {1, 4, 5, 6, 7, 8, 9};

    // Group sizes are drawn before the maker is entered, so they come first in the sequence: after
    // seed 1 the draw of 41 gives kind 0 a group of 9, since 41 % 7 is 6. Kind 7 shares a maker
    // with kind 4 but takes no draw here.
    switch (static_cast<int>(kind)) {
    case 0: return MakeRedFishTrace(traces, kind, redFishGroups[draw(7)]);
    case 1:
    case 2: return MakeSilverCarpTrace(traces, kind, draw(4) + 1);
    case 3: return MakeButterflyfishTrace(traces, kind, drawOdd() ? 7 : 1);
    case 4: return MakeOctopusBallTrace(traces, kind, draw(4) + 1);
    case 5: return MakePeacockTrace(traces, kind, draw(4) + 1);
    case 6: return MakeClownfishTrace(traces, kind);
    case 7: return MakeOctopusBallTrace(traces, kind, 1);
    case 8: return MakeSmallZebrafishTrace(traces, kind);
    case 9: return MakeTurtleTrace(traces, kind, enOrnamentKind_No);
    case 10: return MakeLanternFishTrace(traces, kind, enOrnamentKind_No);
    case 11: return MakeYinRongYuTrace(traces, kind);
    case 12: return MakeLanManYuTarce(traces, kind);
    case 13: return MakeBigZebrafishTrace(traces, kind);
    case 14: return MakeSwordfishTrace(traces, kind);
    case 15: return MakeMaLiYuTarce(traces, kind);
    case 16: return MakeDouYuTarce(traces, kind);
    case 17: return MakeDevilfishTrace(traces, kind);
    case 18: return MakeSharkTrace(traces, kind, 1);
    case 19: return MakeSharkTrace(traces, kind, 2);
    case 20: return MakeFeiYuTarce(traces, kind);
    case 21: return MakeSharkTrace(traces, kind, 0);
    case 22: return MakeJuShaYuTarce(traces, kind);
    case 23: return MakeJuJingYuTarce(traces, kind);
    }

    // Every case returns, so only a kind outside 0 to 23 gets this far. It appends nothing.
    if (m_errorLog) {
        char line[128];
        std::snprintf(line, sizeof line, "|* error *| \"<error> %s : %d Line error fishkind:%d!!!\"", __func__,
                      __LINE__, static_cast<int>(kind));
        m_errorLog(line);
    }
}

void FishTraceFactory::CreateBuoyFishTrace(Traces& traces, enFishKind kind)
{
    MakeTurtleTrace(traces, kind, enOrnamentKind_Buoy);
    makeAllBezier(traces);
}

void FishTraceFactory::CreateGlassesFish(Traces& traces, enFishKind kind)
{
    MakeLanternFishTrace(traces, kind, enOrnamentKind_Glasses);
    makeAllBezier(traces);
}

void FishTraceFactory::GetCloudFishTrace(Traces& traces, enFishKind kind)
{
    enum Side { kLeft, kTop, kRight, kBottom };
    const float right = toFloat(wholeWidth());
    const float top = toFloat(wholeHeight());

    const int side = draw(4);
    const double distance = draw(100) + 312;
    const bool fromSideBorder = side == kLeft || side == kRight;
    const float along = drawFloat(fromSideBorder ? wholeHeight() : wholeWidth());
    // The half circle depends on the side: 270 to 449 for left, 180 to 359 for top, 90 to 269 for
    // right and 0 to 179 for bottom. The middle point may therefore lie outside the visible area.
    const int degrees = draw(180) + 90 * (kBottom - side);

    PathPoint start, end;
    if (fromSideBorder) {
        start = {side == kRight ? right : 0, along};
        // The end lies on one of the two borders that adjoin the starting one. Both branches draw
        // x before y, so here the position comes before the choice of border, and in the other
        // branch after it.
        end.x = drawFloat(wholeWidth());
        end.y = drawOdd() ? 0 : top;
    } else {
        start = {along, side == kTop ? top : 0};
        end.x = drawOdd() ? 0 : right;
        end.y = drawFloat(wholeHeight());
    }

    // The short pi and the stop at single precision are both part of the result.
    const double angle = static_cast<float>(degrees * 3.1415926 / 180.0);
    const PathPoint middle = {static_cast<float>(start.x + distance * std::sin(angle)),
                              static_cast<float>(start.y - distance * std::cos(angle))};
    appendTrace(traces, kind, {start, middle, end}).InIsCloud = true;
}

int FishTraceFactory::MakeRandTrace(int mode, int xs[], int ys[], int& count)
{
    // A refusal takes no draw and leaves the arrays and count as they were.
    if (mode != 1 || count < 3 || count % 2 == 0)
        return 0;

    const int startSector = draw(kSectorCount) + 1;
    int borderX[2], borderY[2];
    for (int i = 0; i < 2; ++i) {
        const int turn = drawOdd() ? 1 : -1;
        // The first pass multiplies by 0 and so yields the start sector itself, yet still uses its
        // draws. The second lands 4 to 6 sectors away, either way round: from sector 2, a turn of
        // -1 and a step of 5 give (1 - 5 + 12) % 12 + 1 = 9.
        const int step = (draw(3) + 4) * i;
        drawBorderPoint((startSector - 1 + turn * step + kSectorCount) % kSectorCount + 1, borderX[i], borderY[i]);
    }
    const auto [x0, x1] = borderX;
    const auto [y0, y1] = borderY;

    count = 0;
    const auto add = [&](int x, int y) {
        xs[count] = x;
        ys[count++] = y;
    };
    const int centreX = static_cast<int>(m_visibleWidth * 0.5f);
    add(x0, y0);
    // True when the path runs between the left and right edges; it then gets two extra bends,
    // placed symmetrically about the centre. Three more draws are used, one of them discarded.
    if (toFloat(x0 + x1) == m_visibleWidth && (x0 == 0 || x1 == 0)) {
        const int nearLeft = draw(500) + 50;
        const int wave = draw(150) + 50;
        skipDraw();
        const int nearRight = static_cast<int>(m_visibleWidth - toFloat(nearLeft));
        add(x0 != 0 ? nearRight : nearLeft, y0 + wave);
        add(centreX, (y0 + y1) / 2);
        add(x0 != 0 ? nearLeft : nearRight, y1 - wave);
    } else {
        add(centreX, static_cast<int>(m_visibleHeight * 0.5f));
    }
    add(x1, y1);
    return startSector;
}

void FishTraceFactory::drawBorderPoint(int sector, int& x, int& y)
{
    // Counts back from the far end of the quarter: at a width of 1280, quarter 2 gives 640 less 0
    // to 319, so 321 to 640.
    const auto inQuarter = [this](int quarter) {
        return static_cast<int>(toFloat(quarter) * m_visibleWidth * 0.25f - drawFloat(wholeWidth() / 4));
    };
    const auto inHalf = [this](int half) {
        return static_cast<int>(toFloat(half) * m_visibleHeight * 0.5f - drawFloat(wholeHeight() / 2));
    };

    if (sector <= 4) {
        x = inQuarter(sector);
        y = 0;
    } else if (sector <= 6) {
        x = wholeWidth();
        y = inHalf(sector - 4);
    } else if (sector <= 10) {
        // Sectors run counter-clockwise, so along the top and down the left side the count is
        // reversed: sector 9 is quarter 2.
        x = inQuarter(11 - sector);
        y = wholeHeight();
    } else {
        x = 0;
        y = inHalf(13 - sector);
    }
}

/// Draws a border-to-border path and appends followers that wait in a line outside its start. Returns the leader's
/// path.
Path FishTraceFactory::appendBorderQueue(Traces& traces, enFishKind kind, int followers, int spacing)
{
    int xs[5], ys[5];
    int count = 3;
    const int sector = MakeRandTrace(1, xs, ys, count);

    int stepX = 0, stepY = 0;
    if (sector <= 4)
        stepY = -spacing;
    else if (sector <= 6)
        stepX = spacing;
    else if (sector <= 10)
        stepY = spacing;
    else
        stepX = -spacing;
    const auto place = [&](int i) { return PathPoint{toFloat(xs[0] + i * stepX), toFloat(ys[0] + i * stepY)}; };

    // A three-point leader starts one spacing outside the border, a five-point one on it.
    // Followers line up behind accordingly: with a spacing of 60, the second starts 180 or 120
    // out.
    Path leader = {place(count == 3 ? 1 : 0)};
    for (int i = 1; i < count; ++i)
        leader.add({toFloat(xs[i]), toFloat(ys[i])});

    for (int i = 1; i <= followers; ++i) {
        // The doubled first point brings these followers to five points, as many as in the other
        // branch.
        if (count == 3)
            appendTrace(traces, kind, {place(i + 1), place(i + 1), leader[0], leader[1], leader[2]});
        else
            appendTrace(traces, kind, {place(i), leader[1], leader[2], leader[3], leader[4]});
    }
    return leader;
}

Path FishTraceFactory::mirrored(const Path& path, int mirror) const
{
    // Works on a copy, since the table row is used again by later draws.
    Path result = path;
    for (PathPoint& point : result) {
        if (mirror & kMirrorX)
            point.x = m_visibleWidth - point.x;
        if (mirror & kMirrorY)
            point.y = m_visibleHeight - point.y;
    }
    return result;
}

/// Two draws: the mirror and the row.
Path FishTraceFactory::drawPath(const std::vector<Path>& table, int* index)
{
    const int mirror = draw(4);
    const int row = draw(static_cast<int>(table.size()));
    if (index)
        *index = row;
    return mirrored(table[row], mirror);
}

/// Three draws: the mirror, a one-in-fifty chance that only the `rare` rows take part, and the row.
Path FishTraceFactory::drawPathOrRare(const std::vector<Path>& table, std::initializer_list<int> rare, int* index)
{
    const int mirror = draw(4);
    const bool isRare = draw(50) == 0;
    // Either way one draw is taken, and the index refers to the full table. The rare rows also
    // take part in the ordinary draw.
    const int row = isRare ? rare.begin()[draw(static_cast<int>(rare.size()))] : draw(static_cast<int>(table.size()));
    if (index)
        *index = row;
    return mirrored(table[row], mirror);
}

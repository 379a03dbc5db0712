// FishTraceFactory's makers for the small fish, most of which come in groups.

#include "game/games/fish/paths/FishTraceFactory.h"
#include "game/games/fish/paths/PathTables.h"

using namespace fish;

namespace {

/// The leader, then followers that wait `spacing` apart behind its start. A follower keeps the leader's point count,
/// so it skips the two points before the leader's last.
void appendQueuedGroup(FishTraceFactory::Traces& traces, enFishKind kind, const Path& leader, int groupSize,
                       int spacing)
{
    // Added before its followers, and also when the group size is 1 or less.
    appendTrace(traces, kind, leader);

    // The far borders are those of the design area, whatever the visible size.
    const auto outwards = [spacing](float at, float farBorder) {
        return at <= 0 ? -spacing : at >= farBorder ? spacing : 0;
    };
    // A leader starting at (1280, 300) with a spacing of 50 gives steps of 50 and 0, so its second
    // follower waits at (1380, 300). A start inside both ranges gives no step, and the followers
    // then share the leader's place.
    const int stepX = outwards(leader[0].x, 1280);
    const int stepY = outwards(leader[0].y, 720);

    for (int i = 1; i < groupSize; ++i) {
        const PathPoint place = {toFloat(stepX * i) + leader[0].x, toFloat(stepY * i) + leader[0].y};
        // The waiting place counts as two points, and the loop stops three short of the leader's
        // count, so the totals match. For a leader with points 0 to 4, the follower gets its place
        // twice, then points 0, 1 and 4. This needs a leader of at least three points.
        Path follower = {place, place};
        for (int point = 0; point < leader.count() - 3; ++point)
            follower.add(leader[point]);
        follower.add(leader[leader.last()]);
        appendTrace(traces, kind, follower);
    }
}

} // namespace

void FishTraceFactory::MakeRedFishTrace(Traces& traces, enFishKind kind, int groupSize)
{
    static const PathTable table = tables::redFish(m_visibleWidth, m_visibleHeight);
    const Path leader = drawPathOrRare(table, {12, 18});
    appendTrace(traces, kind, leader);

    for (int follower = 1; follower < groupSize; ++follower) {
        // Starts from the leader again and not from the previous follower, so the deviations do
        // not add up along the group.
        Path path = leader;
        for (int i = 0; i < path.count(); ++i) {
            // The two ends are varied by jitter(), the points between by a plain shift.
            if (i == 0 || i == path.last()) {
                skipDraw();
                skipDraw();
                jitter(path[i].x, 20, 41);
                jitter(path[i].y, 20, 41);
            } else {
                path[i].x += drawFloat(81, -40);
                path[i].y += drawFloat(81, -40);
            }
        }
        appendTrace(traces, kind, path);
    }
}

void FishTraceFactory::MakeSilverCarpTrace(Traces& traces, enFishKind kind, int groupSize)
{
    static const PathTable table = tables::silverCarp(m_visibleWidth, m_visibleHeight);
    // Followers wait 50 apart here; the octopus ball's group uses the same layout with 100.
    appendQueuedGroup(traces, kind, drawPathOrRare(table, {8, 10, 16, 17}), groupSize, 50);
}

void FishTraceFactory::MakeOctopusBallTrace(Traces& traces, enFishKind kind, int groupSize)
{
    static const PathTable table = tables::octopusBall(m_visibleWidth, m_visibleHeight);
    appendQueuedGroup(traces, kind, drawPathOrRare(table, {14, 15, 19}), groupSize, 100);
}

void FishTraceFactory::MakeButterflyfishTrace(Traces& traces, enFishKind kind, int groupSize)
{
    // A group size of 1 or less means no followers, never a negative number.
    const int followers = groupSize > 1 ? groupSize - 1 : 0;
    const Path leader = appendBorderQueue(traces, kind, followers, followers > 0 ? 100 : 0);
    // The queue adds only the followers, so the leader has to be added here, and it comes last in
    // the traces.
    appendTrace(traces, kind, leader);
}

void FishTraceFactory::MakePeacockTrace(Traces& traces, enFishKind kind, int groupSize)
{
    MakeButterflyfishTrace(traces, kind, groupSize);
}

void FishTraceFactory::MakeClownfishTrace(Traces& traces, enFishKind kind, int)
{
    PathPoint start;
    // Each case starts the fish on one border of the visible area, at a drawn position along it.
    switch (draw(4)) {
    case 0: start = {0, drawFloat(wholeHeight())}; break;
    case 1: start = {drawFloat(wholeWidth()), m_visibleHeight}; break;
    case 2: start = {m_visibleWidth, drawFloat(wholeHeight())}; break;
    case 3: start = {drawFloat(wholeWidth()), 0}; break;
    }

    const auto nearMiddle = [this](float length, int range) {
        // The distance is drawn before its sign, in a statement of its own, to keep the order of
        // draws fixed.
        const int distance = draw(range);
        return length * 0.5f + toFloat(drawOdd() ? distance : -distance);
    };
    // At 1280 x 720 the ranges are 213 and 90. A horizontal draw of 100 ends the path at x 540 or
    // 740, so the fish's path stops near the middle and not at a border.
    const float endX = nearMiddle(m_visibleWidth, wholeWidth() / 6);
    const float endY = nearMiddle(m_visibleHeight, wholeHeight() / 8);
    appendTrace(traces, kind, {start, {endX, endY}});
}

void FishTraceFactory::MakeSmallZebrafishTrace(Traces& traces, enFishKind kind, int)
{
    static const PathTable table = tables::smallZebrafish(m_visibleWidth, m_visibleHeight);
    int row = 0;
    Path path = drawPathOrRare(table, {7}, &row);

    switch (row) {
    case 0:
        jitter(path[0].y, 100, 200);
        jitter(path[1].x, 100, 200);
        jitter(path[1].y, 100, 200);
        jitter(path[2].x, 100, 200);
        break;
    case 1:
        jitter(path[0].x, 700, 1400);
        // Replaces the table's point with the centre of the visible area, so this one follows the
        // visible size.
        path[1] = {m_visibleWidth * 0.5f, m_visibleHeight * 0.5f};
        jitter(path[2].x, 700, 1400);
        break;
    case 2:
        // The first four points move as one piece; only the height of the fifth varies separately.
        path.shiftX(drawFloat(200, -100), 0, 3);
        jitter(path[4].y, 100, 200);
        break;
    case 3: {
        // The coordinate is added to itself, which can start the fish a whole screen away.
        float& coordinate = drawOdd() ? path[0].x : path[0].y;
        path.shiftX(drawFloat(400, -200), 1, 2);
        float jittered = coordinate;
        jitter(jittered, 100, 200);
        // If 1280 is jittered to 1250, the start becomes 2530; if 0 becomes 37, it is just 37.
        coordinate += truncated(jittered);
        break;
    }
    case 4:
        path.shiftY(drawFloat(200, -100), 0, 5);
        // Comes on top of the common shift, so the start can lie lower than the points that moved
        // with it.
        path[0].y -= drawFloat(100);
        jitter(path[6].y, 200, 400);
        break;
    case 5:
        path.shiftY(drawFloat(200, -100), 1, 3);
        jitter(path[0].y, 100, 400);
        jitter(path[4].x, 200, 400);
        break;
    case 6: path.shiftY(drawFloat(400, -200), 1, 3); break;
    case 7: path.shiftY(drawFloat(240, -120)); break;
    // The start is compared with 0 before anything moves, so the exact test sees the value from
    // the drawn path.
    case 8: path.shiftX(path[0].x == 0 ? drawFloat(300, -300) : toFloat(300 - draw(300))); break;
    }
    appendTrace(traces, kind, path);
}

void FishTraceFactory::MakeYinRongYuTrace(Traces& traces, enFishKind kind)
{
    MakeSmallZebrafishTrace(traces, kind);
}

// FishTraceFactory's makers for the large fish: a fixed path, mirrored, then shifted by a random amount.

#include "game/games/fish/paths/FishTraceFactory.h"
#include "game/games/fish/paths/PathTables.h"

using namespace fish;

namespace {

/// Negated as an int, so that no shift is a negative zero.
float signedShift(bool positive, int distance)
{
    return toFloat(positive ? distance : -distance);
}

} // namespace

void FishTraceFactory::MakeTurtleTrace(Traces& traces, enFishKind kind, enOrnamentKind ornament)
{
    // Built on the first call from the visible size at that moment, then reused by later calls.
    // The other tables in these makers work the same way.
    static const PathTable table = tables::octopusBall(m_visibleWidth, m_visibleHeight);
    // The draw comes first in the condition, so it is taken even when an ornament rules the group
    // out.
    const bool asGroup = draw(10) == 0 && ornament == enOrnamentKind_No;
    if (!asGroup) {
        appendTrace(traces, kind, drawPath(table)).InOrnamentID = ornament;
        return;
    }

    // Only the followers swim; the group's leader is left out.
    const size_t first = traces.size();
    // The queue returns its leader's path without adding it to the traces, and here that path is
    // dropped. `first` marks where the new records begin, so that fish added earlier keep their
    // flags.
    appendBorderQueue(traces, kind, draw(3) + 1, 150);
    for (size_t i = first; i < traces.size(); ++i)
        traces[i].IsBezier = true;
}

void FishTraceFactory::MakeLanternFishTrace(Traces& traces, enFishKind kind, enOrnamentKind ornament)
{
    MakeTurtleTrace(traces, kind, ornament);
}

void FishTraceFactory::MakeSwordfishTrace(Traces& traces, enFishKind kind)
{
    static const PathTable table = tables::swordfish(m_visibleWidth, m_visibleHeight);
    int row = 0;
    Path path = drawPath(table, &row);

    // The row tells which path was drawn, and each row has its own shift. Assigning a coordinate
    // discards the table's value, while jitter() changes it in place.
    switch (row) {
    case 0:
        jitter(path[0].y, 250, 500);
        path[1].x = drawFloat(680, 300);
        break;
    case 1:
        jitter(path[0].y, 200, 400);
        path[1].y = drawFloat(720);
        break;
    case 2:
        path[0].x = drawFloat(680, 300);
        path[1].x = drawFloat(800);
        break;
    }
    appendTrace(traces, kind, path);
}

void FishTraceFactory::MakeLanManYuTarce(Traces& traces, enFishKind kind)
{
    MakeSwordfishTrace(traces, kind);
}

void FishTraceFactory::MakeBigZebrafishTrace(Traces& traces, enFishKind kind, int)
{
    static const PathTable table = tables::bigZebrafish(m_visibleWidth, m_visibleHeight);
    int row = 0;
    Path path = drawPathOrRare(table, {2}, &row);

    switch (row) {
    case 0:
    case 2: path.shiftX(drawFloat(400)); break;
    case 1:
        // The first two points move by one amount, so the stretch between them keeps its
        // direction; the third then changes only in height.
        path.shiftX(toFloat(100 - draw(600)), 0, 1);
        path[2].y += drawFloat(550, -150);
        break;
    case 3: path.shiftY(drawFloat(400)); break;
    // The side is read from the drawn path because mirroring may have swapped it. With a draw of
    // 50, a start at x 600 or more moves 50 to the right, any other 50 to the left.
    case 4: path.shiftX(signedShift(path[0].x >= 600, draw(350))); break;
    case 5:
    case 6: path.shiftX(drawFloat(1000, -500)); break;
    }
    appendTrace(traces, kind, path);
}

void FishTraceFactory::MakeMaLiYuTarce(Traces& traces, enFishKind kind)
{
    MakeBigZebrafishTrace(traces, kind);
}

void FishTraceFactory::MakeDouYuTarce(Traces& traces, enFishKind kind)
{
    MakeBigZebrafishTrace(traces, kind);
}

void FishTraceFactory::MakeDevilfishTrace(Traces& traces, enFishKind kind)
{
    static const PathTable table = tables::devilfish(m_visibleWidth, m_visibleHeight);
    int row = 0;
    Path path = drawPath(table, &row);

    switch (row) {
    case 0: {
        // One amount for both outer points keeps the distance between them, while the middle point
        // varies on its own.
        const float shift = drawFloat(1000, -500);
        path[0].x += shift;
        path[2].x += shift;
        jitter(path[1].x, 200, 400);
        break;
    }
    case 1: path.shiftY(drawFloat(500, -250)); break;
    case 2:
        // The distance can be negative, which reverses the direction. A draw of 20 gives -100, so
        // a start at 500 or lower goes down by 100 and a higher one goes up by 100.
        path[0].y += signedShift(path[0].y <= 500, draw(420) - 120);
        path.shiftX(drawFloat(600, -300), 1, 2);
        break;
    case 3:
    case 4: path.shiftX(signedShift(path[0].x > 0, draw(400))); break;
    }
    appendTrace(traces, kind, path);
}

void FishTraceFactory::MakeSharkTrace(Traces& traces, enFishKind kind, int variant)
{
    // Variants other than 0, 1 and 2 add no fish.
    if (variant == 0)
        appendTrace(traces, kind, drawSharkPathA());
    else if (variant == 1 || variant == 2)
        appendTrace(traces, kind, drawSharkPathB());
}

Path FishTraceFactory::drawSharkPathA()
{
    static const PathTable table = tables::sharkA(m_visibleWidth, m_visibleHeight);
    int row = 0;
    Path path = drawPath(table, &row);

    switch (row) {
    case 0: path.shiftX(drawFloat(400, -200)); break;
    case 1: path.shiftX(drawFloat(800, -400)); break;
    case 2:
        path[2].x += drawFloat(1000, -500);
        path[0].y += drawFloat(700, -350);
        break;
    // Only the first four points move; the rest of the path stays where the table put it. shiftY()
    // does not compare its range with count(), so the row must really have these points.
    case 3: path.shiftY(drawFloat(400, -200), 0, 3); break;
    case 4: {
        const float shift = drawFloat(600, -300);
        path[0].y += shift;
        path[2].y += shift;
        jitter(path[1].y, 100, 200);
        break;
    }
    case 5: path.shiftY(drawFloat(600, -300)); break;
    }
    return path;
}

Path FishTraceFactory::drawSharkPathB()
{
    static const PathTable table = tables::sharkB(m_visibleWidth, m_visibleHeight);
    int row = 0;
    Path path = drawPath(table, &row);
    // Tells the side of the start, and with it the sign of the shifts below: a start left of 1280
    // is moved to the right.
    const bool rightwards = path[0].x < 1280; // The design width, whatever the visible one.

    switch (row) {
    case 0:
    case 3: path.shiftX(signedShift(rightwards, draw(400))); break;
    case 1: path.shiftX(drawFloat(600, -300)); break;
    case 2: path.shiftX(drawFloat(800, -400)); break;
    case 4: path.shiftY(drawFloat(720, -360)); break;
    // Needs a row of at least eight points, for the range is not checked.
    case 5: path.shiftX(signedShift(rightwards, draw(400)), 0, 7); break;
    }
    return path;
}

void FishTraceFactory::MakeFeiYuTarce(Traces& traces, enFishKind kind)
{
    const float W = m_visibleWidth;
    const float H = m_visibleHeight;
    skipDraw();
    const int corner = draw(4);
    // Both distances are drawn before the corner picks a diagonal, so the number of draws does not
    // depend on it. `before` sets the start back outside the border, and `beyond` carries the end
    // past the opposite one. At 1280 x 720, with 150 and 20, corner 0 runs from (0, -150) to
    // (1280, 740).
    const float before = drawFloat(200);
    const float beyond = drawFloat(50);

    // 0 - n and not -n, which would be a negative zero.
    const Path diagonals[] = {
        {{0, 0 - before}, {W, H + beyond}},
        {{0 - before, H}, {W + beyond, 0}},
        {{W + before, 0}, {0 - beyond, H}},
        {{W, H + before}, {0, 0 - beyond}},
    };
    appendTrace(traces, kind, diagonals[corner]);
}

void FishTraceFactory::MakeJuShaYuTarce(Traces& traces, enFishKind kind)
{
    static const PathTable table = tables::giants(m_visibleWidth, m_visibleHeight);
    // By corner, the direction in which each point is shifted.
    static constexpr PathPoint directions[4][4] = {
        {{0, -1}, {0, 1}, {0, -1}, {-1, 0}},
        {{-1, 0}, {1, 0}, {-1, 0}, {0, 1}},
        {{1, 0}, {0, -1}, {-1, 0}, {0, -1}},
        {{0, 1}, {0, 1}, {-1, 0}, {1, 0}},
    };

    skipDraw();
    const int corner = draw(4);
    // The two numbers are taken in separate statements to fix their order, and corner 0 uses them
    // the other way round. With 1150 and then 730, corner 0 gets a start shift of 150 and another
    // of 30; the other corners get 130 and 50.
    const int first = rand();
    const int second = rand();
    const float startShift = toFloat((corner == 0 ? first : second) % 200);
    const float otherShift = toFloat((corner == 0 ? second : first) % 100);

    // A copy, so the shared table stays as it is. The corner indexes both the table and the
    // directions, so their rows must be in the same order, and a path may have no more than four
    // points.
    Path path = table[corner];
    for (int i = 0; i < path.count(); ++i) {
        const float shift = i == 0 ? startShift : otherShift;
        // Each direction has one zero component, so a point moves along one axis only. For corner
        // 0 the start goes down by startShift, and the fourth point goes left by otherShift.
        path[i].x += directions[corner][i].x * shift;
        path[i].y += directions[corner][i].y * shift;
    }
    appendTrace(traces, kind, path);
}

void FishTraceFactory::MakeJuJingYuTarce(Traces& traces, enFishKind kind)
{
    MakeJuShaYuTarce(traces, kind);
}

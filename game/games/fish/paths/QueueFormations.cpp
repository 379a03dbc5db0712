// FishTraceFactory::MakeQueueFishes: large shapes of fish. Each fish swims a straight line, and since the fish layer
// moves all such fish at one speed, the shape holds while it crosses the screen.

#include "game/games/fish/paths/FishTraceFactory.h"
#include "game/games/fish/paths/FormationFigures.h"

using namespace fish;

namespace {

using Traces = FishTraceFactory::Traces;

// The flag is set through the returned reference at once, because the next append may move the
// records.
void addRegular(Traces& traces, int kind, PathPoint start, PathPoint end)
{
    appendTrace(traces, kind, {start, end}).IsRegular = true;
}

/// Lines fish up outside one side border and sends them, level, to the other.
struct Slide {
    // Held by reference, so a Slide must not outlive the vector.
    Traces& traces;
    bool rightwards;
    float line; ///< Where a fish of offset 0 starts.
    // The same for the whole formation, whatever a fish's offset.
    float finish;

    /// `offset` is towards the front. A fish that swims leftwards starts `leftwardsLead` further ahead still.
    void add(int kind, float offset, float y, float leftwardsLead = 0) const
    {
        // An offset counts to the right for a shape swimming right and to the left for one
        // swimming left, so the front stays in front. In the crown at width 1280, offset 799 with
        // a lead of 30 starts at -1280 + 799 = -481, or at 2560 - 799 - 30 = 1731.
        addRegular(traces, kind, {rightwards ? line + offset : (line - offset) - leftwardsLead, y}, {finish, y});
    }

    // The scale applies before the direction and only along the travel: -1 turns a figure whose
    // offsets grow towards the back, and a value above 1 stretches it. The heights only move by
    // `rise`.
    void add(const Shoal& shoal, float rise, float offsetScale = 1, float leftwardsLead = 0) const
    {
        for (const PathPoint& place : shoal.places())
            add(shoal.kind(), place.x * offsetScale, place.y + rise, leftwardsLead);
    }
};

void addBigFish(const Slide& slide)
{
    // Built once, on first use; the other formations keep their figures the same way.
    static const figures::Figure figure = figures::bigFish();
    slide.add(19, 546.13336f, 354);
    for (const Shoal& shoal : figure)
        slide.add(shoal, -4);
}

void addSubmarine(const Slide& slide, int leadKind)
{
    static const figures::Figure figure = figures::submarine();
    // The place (126, 440) becomes offset -126 at height 458. The single fish below bypass the
    // scale, so their offsets are already negative.
    const auto addShoal = [&](int index) { slide.add(figure[index], 18, -1); };
    slide.add(leadKind, -521.60004f, 324);
    slide.add(9, -210.13335f, 358);
    slide.add(9, -795.7334f, 358);
    slide.add(10, -16, 313);
    slide.add(10, -11.733334f, 424);
    // The shoals are added by hand rather than in a loop, because two fish of kind 8 come between
    // the first and the second in the numbering.
    addShoal(0);
    slide.add(8, -982.4f, 411);
    slide.add(8, -1099.7334f, 411);
    addShoal(1);
    addShoal(2);
    addShoal(3);
}

void addCrown(const Slide& slide)
{
    static const figures::Figure figure = figures::crown();
    slide.add(9, 799, 315, 30);
    slide.add(10, 799, 396, 112);
    // The lead counts only for a crown swimming left; swimming right, the gems keep their plain
    // offsets.
    for (const Shoal& shoal : figure)
        slide.add(shoal, 6, 1, shoal.kind() == 16 ? 30 : 0);
}

void addCharms(const Slide& slide)
{
    static const figures::Figure figure = figures::charms();
    // Far behind the rest: the last fish of the flower is at about -884.
    slide.add(21, -1760, 373);
    for (const Shoal& shoal : figure)
        slide.add(shoal, 0);
}

void addMantaEscort(const Slide& slide)
{
    static const figures::Figure figure = figures::wake();
    slide.add(21, 764.80005f, 360);
    // The stretch applies to the shoals alone; the offset of the fish above is used as given.
    for (const Shoal& shoal : figure)
        slide.add(shoal, 0, 1.0666667f);
}

/// Two sharks in haloes, one from each side. The starts suit the design width and do not follow the visible one.
void addMeetingHaloes(Traces& traces, float width)
{
    static const figures::Figure figure = figures::halo();
    addRegular(traces, 18, {-336, 340}, {width, 340});
    addRegular(traces, 19, {1689, 320}, {0, 300});
    for (const Shoal& shoal : figure) {
        // Each place serves twice. The right-hand halo is the left one moved over, not mirrored:
        // the rings' centre, at offset 345, starts at -345 and at 1680, 9 units left of the shark
        // in each case.
        for (const auto [offset, y] : shoal.places()) {
            // Exact comparison works because halo() pins this place with whole numbers. Its
            // right-hand fish starts at 1509, where the general rule would give 1508.
            const bool straggler = offset == 517 && y == 119;
            addRegular(traces, shoal.kind(), {0 - offset, y}, {width, y});
            addRegular(traces, shoal.kind() == 1 ? 2 : 0, {straggler ? 1509 : 2025 - offset, y}, {0, y});
        }
    }
}

void addBurst(Traces& traces, float width, float height)
{
    const PathPoint centre = {width * 0.5f, height * 0.5f};
    // Starts slightly off the centre, so that its line has a length and a direction.
    addRegular(traces, 9, {centre.x - 2, centre.y - 2}, centre);
    addRegular(traces, 3, centre, {0, centre.y});
    addRegular(traces, 3, centre, {width, centre.y});
    addRegular(traces, 3, centre, {centre.x, height});
}

void addParade(Traces& traces, float width, float height)
{
    // `rightKind` starts beyond the right border and swims left, `leftKind` the reverse. The delay
    // applies only to the fish from the right.
    struct Pair {
        int rightKind, leftKind;
        float distance, rightDelay;
    };
    static constexpr Pair pairs[] = {
        {18, 19, 180, 0},  {10, 9, 480, 0},   {10, 9, 710, 0},      {10, 9, 940, 0},
        {5, 8, 1170, 100}, {5, 8, 1315, 100}, {5, 8, 1460, 100},    {16, 16, 1605, 100},
        {1, 2, 1750, 100}, {1, 2, 1900, 100}, {19, 18, 2276, -100},
    };
    constexpr float lowLane = 260;
    const float highLane = height - lowLane;
    for (const Pair& pair : pairs) {
        // For the pair at 1170 and a width of 1280, the right fish starts at 1280 + 1170 + 100 =
        // 2550 and the left one at -1170.
        addRegular(traces, pair.rightKind, {(width + pair.distance) + pair.rightDelay, lowLane}, {0, lowLane});
        addRegular(traces, pair.leftKind, {-pair.distance, highLane}, {truncated(width), highLane});
    }
}

} // namespace

void FishTraceFactory::MakeQueueFishes(Traces& traces, enBeginQueueID formation)
{
    const float W = m_visibleWidth;
    // Draws the direction, which picks one of the two starting lines.
    const auto slide = [&](float leftwardsLine, float rightwardsLine) {
        // The starting lines are cut to whole units, while the offsets added later keep their
        // fractions.
        return drawOdd() ? Slide{traces, true, truncated(rightwardsLine), truncated(W)}
                         : Slide{traces, false, truncated(leftwardsLine), 0};
    };

    // A formation outside 0 to 10 adds no fish.
    switch (static_cast<int>(formation)) {
    // At width 1280 the lines are 2310 and -1030. The foremost offset, 1024, then starts at 1286
    // or -6, just outside the screen either way.
    case 0: return addBigFish(slide((W + W) - 250, 250 - W));
    // The offsets are all negative once scaled, so the border itself can be the line.
    case 1: return addSubmarine(slide(W, 0), 19);
    case 2: return addMeetingHaloes(traces, W);
    case 3: return addSubmarine(slide(W, 0), 18);
    case 4: return addCrown(slide(W + W, -W));
    case 5: return addBurst(traces, W, m_visibleHeight);
    case 6: makeCurtain(traces); return addParade(traces, W, m_visibleHeight);
    case 7: return addCharms(slide(W + W, -W));
    case 8: makeScatter(traces); return makeRain(traces);
    case 9:
    case 10: return addMantaEscort(slide(W + W, -W));
    }
}

/// Fry that rise and sink through each other across the whole width.
void FishTraceFactory::makeCurtain(Traces& traces)
{
    const float top = m_visibleHeight + 12;
    skipDraw();
    for (int column = 0; column < 130; ++column) {
        // Columns are 9.5 apart, cut to whole units: 0, 9, 19, 28 and so on up to 1225, whatever
        // the visible width.
        const int base = 19 * column / 2;
        const float risingX = toFloat(base - draw(16));
        addRegular(traces, 0, {risingX, toFloat(-12 - draw(10))}, {risingX, truncated(top)});
        const float sinkingX = drawFloat(16, base);
        addRegular(traces, 0, {sinkingX, truncated(top + drawFloat(10))}, {sinkingX, -12});
    }
}

/// Five sharks that fan out over the left half.
void FishTraceFactory::makeScatter(Traces& traces)
{
    static constexpr int kinds[] = {18, 19, 21, 18, 19};
    const float middle = m_visibleWidth * 0.5f;
    for (int i = 0; i < 5; ++i) {
        PathPoint end;
        // An odd draw ends the path on the upper or lower border, left of the middle. Otherwise x
        // keeps its default of 0, which is the left border.
        if (drawOdd()) {
            end.x = truncated(middle - drawFloat(static_cast<int>(middle)));
            end.y = drawOdd() ? truncated(m_visibleHeight) : 0;
        } else {
            end.y = drawFloat(wholeHeight());
        }
        const float startX = i < 3 ? middle + drawFloat(150) : (middle + 426.66669f) + drawFloat(100);
        addRegular(traces, kinds[i], {startX, m_visibleHeight * 0.5f}, end);
    }
}

/// Eight columns of two fish that fall, then eight that rise.
void FishTraceFactory::makeRain(Traces& traces)
{
    const float W = m_visibleWidth;
    const float H = m_visibleHeight;
    for (const bool falling : {true, false}) {
        for (int column = 0; column < 8; ++column) {
            // Kind 16 takes columns 2 and 5 when falling, and 1, 4 and 7 when rising.
            const int kind = column % 3 == (falling ? 2 : 1) ? 16 : 0;
            for (const float lag : {0.0f, H / 3.0f}) {
                // Each column is an eighth of the width: at 1280, column 3 begins at 480.
                const float x = drawFloat(static_cast<int>(W * 0.125f)) + toFloat(column) * W * 0.125f;
                const float stagger = drawFloat(20);
                // The lag sets the second fish a third of the height further back. At height 720
                // with a stagger of 5, falling fish start at 725 and 965, rising ones at 5 and
                // -235.
                addRegular(traces, kind, {x, falling ? (stagger + H) + lag : stagger - lag}, {x, falling ? 0 : H});
            }
        }
    }
}

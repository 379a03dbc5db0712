// FishTraceFactory::MakeSpecialFishes: ten small fixed figures, spaced by the sizes of the fish pictures.

#include "game/games/fish/paths/FishSizes.h"
#include "game/games/fish/paths/FishTraceFactory.h"
#include "game/games/fish/paths/Path.h"

#include <cmath>

using namespace fish;

namespace {

float halfHeight(int kind)
{
    return ResourceConfig::s_nImageH[kind] * 0.5f;
}

float halfWidth(int kind)
{
    return ResourceConfig::s_nImageW[kind] * 0.5f;
}

/// Waves and darts are drawn for 1920 x 1080, and scaled in double precision.
PathPoint scaledDown(PathPoint point, PathPoint offset)
{
    // The offset is added after the scaling, so it counts in screen units: {151, 1081} with {-20,
    // -10} gives about {80.7, 711.0}.
    return {static_cast<float>(point.x * 0.667 + offset.x), static_cast<float>(point.y * 0.667 + offset.y)};
}

/// Appends one figure a call, on a visible area of W x H.
struct Figures {
    FishTraceFactory::Traces& traces;
    const float W;
    const float H;
    // Members are initialised in the order of declaration, so W and H must stay above the two
    // halves that read them.
    const float hw = W * 0.5f;
    const float hh = H * 0.5f;

    void add(int kind, const Path& path) { appendTrace(traces, kind, path); }

    void lanes()
    {
        // The heights start at the middle and lie half a picture height apart: with H 720 and a
        // half height of 30 they are 360, 390 and 420. Both directions share them.
        const auto lane = [this](int j) { return truncated(hh) + toFloat(j) * halfHeight(5); };
        for (int j = 0; j < 3; ++j)
            add(5, {{0, lane(j)}, {truncated(W), lane(j)}});
        for (int j = 0; j < 3; ++j)
            add(5, {{W + halfHeight(5), lane(j)}, {0, lane(j)}});
    }

    void diamond()
    {
        // The root is the distance between the middles of two neighbouring edges. Dividing by it
        // makes each fish swim exactly halfHeight(10) past the middle it aims at. At 1280 x 720
        // the side is about 734.3; a half height of 73.43 gives an overshoot of 0.1, so dx is 64,
        // dy is 36 and the first fish ends at {576, -36}.
        const float side = std::sqrt(H * hh * 0.5f + W * hw * 0.5f);
        const float overshoot = halfHeight(10) / side;
        const float dx = overshoot * hw;
        const float dy = overshoot * hh;
        add(10, {{W, hh}, {hw - dx, 0 - dy}});
        add(10, {{hw, 0}, {0 - dx, hh + dy}});
        add(10, {{0, hh}, {hw + dx, H + dy}});
        add(10, {{hw, H}, {W + dx, hh - dy}});

        zigzagTrio(false, true);
        zigzagTrio(false, false);
        zigzagTrio(true, false);
        zigzagTrio(true, true);
    }

    // Member 0 swims the base line, the other two lie halfWidth(1) nearer to the edge, and member
    // 2 is also moved ahead by halfHeight(1).
    void zigzagTrio(bool high, bool rightwards)
    {
        const float ahead = rightwards ? 1 : -1;
        for (int member = 0; member < 3; ++member) {
            Path path;
            for (int i = 0; i < 12; ++i) {
                const float y = (i % 2 == 0 ? H / 2.5f : H * 0.25f) - (member == 0 ? 0 : halfWidth(1));
                // Eleven steps of a tenth of W put the far end at 1.1 W. The high figure is the
                // mirror image: with H 720 the heights 288 and 180 become 432 and 540.
                path.add({toFloat(rightwards ? i : 11 - i) * (W / 10.0f), high ? H - y : y});
            }
            if (member == 2)
                path.shiftX(ahead * halfHeight(1));
            // Index 11 is the last of the 12 points, so both numbers must change together. The
            // push carries the end onwards and over the near edge: with H 720 a low member 0 ends
            // at 180 - 200 = -20.
            path[11].x += ahead * 200;
            path[11].y += high ? 200 : -200;
            add(1, path);
        }
    }

    void braid()
    {
        add(9, {{W, hh}, {0 - halfHeight(9), hh}});
        add(9, {{0, hh}, {W + halfHeight(9), hh}});

        const float third = H / 3.0f;
        const float sixth = H / 6.0f;
        // One and a half thirds are half of H, which turns the lower pair's 240 and 120 into 600
        // and 480 when H is 720.
        const float lift = third * 1.5f;
        const auto zigzag = [this](bool rightwards, float evenY, float oddY) {
            Path path;
            // The count must be even. At x = 0 the rightward fish then has evenY (i = 0) and the
            // leftward one oddY (i = 13), so the two lines of a pair cross; an odd count would lay
            // them on top of each other.
            for (int i = 0; i < 14; ++i)
                path.add({toFloat(rightwards ? i : 13 - i) * (W / 12.0f), i % 2 == 0 ? evenY : oddY});
            add(2, path);
        };
        zigzag(true, third, sixth);
        zigzag(false, third, sixth);
        zigzag(false, sixth + lift, third + lift);
        zigzag(true, sixth + lift, third + lift);
    }

    void waves()
    {
        for (const bool fromRight : {false, true})
            for (const bool high : {false, true})
                waveBlock(fromRight, high);
    }

    // Adds 12 fish in three groups. A group has one fish of kind 9 in the slot of its own number,
    // and three of kind 0, one in each slot, that share the group's head start.
    void waveBlock(bool fromRight, bool high)
    {
        constexpr float K = 1.0666667f;
        constexpr float xs[] = {-213.33334f, 220 * K, 440 * K, 960 * K, 1480 * K, 1700 * K, 2120 * K};
        constexpr float lowYs[] = {140, 440, 240, 440, 240, 440, 140};
        constexpr float highYs[] = {740, 440, 640, 440, 640, 440, 740};
        constexpr PathPoint slots[] = {{0, 0}, {50, 100}, {-50, 100}};
        constexpr PathPoint headStarts[] = {{100, 0}, {50, -50}, {0, -100}};

        const auto wave = [&](PathPoint slot, PathPoint headStart) {
            // The head start is mirrored with the direction and the half, the slot is not. With
            // slot {0, 0} and head start {100, 0}, a fish from the left starts at x = -42.3 and
            // one from the right at 1408.3.
            const PathPoint startOffset = {slot.x + (fromRight ? -headStart.x : headStart.x),
                                           slot.y + (high ? -headStart.y : headStart.y)};
            Path path;
            // Only x is read backwards for a fish from the right, which works because both height
            // tables read the same from either end. The head start moves the first point alone;
            // from i = 1 on the fish keep to their slots.
            for (int i = 0; i < 7; ++i)
                path.add(scaledDown({xs[fromRight ? 6 - i : i], high ? highYs[i] : lowYs[i]}, i ? slot : startOffset));
            return path;
        };
        for (int group = 0; group < 3; ++group) {
            add(9, wave(slots[group], {}));
            for (const PathPoint& slot : slots)
                add(0, wave(slot, headStarts[group]));
        }
    }

    void darts()
    {
        // This distance belongs to the large drawing and is scaled with it, so the 213.33 comes to
        // about 142.3 on the screen. Each group leaves over the edge at which it started.
        const float beyond = truncated(halfHeight(0) + 213.33334f);
        const Path groups[] = {
            {{151, 1081}, {481, 301}, {951, 1081 + beyond}},
            {{1771, 1081}, {1441, 301}, {971, 1081 + beyond}},
            {{151, 1}, {481, 781}, {951, 1 - beyond}},
            {{1771, 1}, {1441, 781}, {971, 1 - beyond}},
        };
        constexpr PathPoint offsets[] = {{0, 0}, {-20, -10}, {20, -10}, {-30, 0}, {-50, 10}, {-10, -10}};
        for (const Path& group : groups) {
            for (const PathPoint& offset : offsets)
                add(0, {scaledDown(group[0], offset), scaledDown(group[1], offset), scaledDown(group[2], offset)});
        }
    }

    void arches()
    {
        // The last three starts fall right on a side edge when W is 1280 and a quarter is 320. A
        // wider area moves them outside, by 80 at 1600.
        const float quarter = W * 0.25f;
        archTrio(W + (quarter - 341.33334f), true, -quarter);
        archTrio(0 - (quarter - 320), true, quarter);
        archTrio(0 - (quarter - 320), false, quarter);
        archTrio(W + (quarter - 320), false, -quarter);
    }

    void archTrio(float x, bool top, float stepX)
    {
        const float outwards = top ? 1 : -1;
        const float y = top ? H : 0;
        // The sign lets one formula serve both edges. With H 720 the crest lies at 392.7 from the
        // top and at 327.3 from the bottom, and adding the depth again returns the fish to its
        // starting height, half of W further on.
        const float depth = outwards * (H / 2.2f);
        const PathPoint starts[] = {{x, y}, {x + outwards * halfWidth(2), y}, {x, y + outwards * halfHeight(2)}};
        for (const PathPoint& start : starts) {
            const PathPoint crest = {start.x + stepX, start.y - depth};
            add(2, {start, crest, {crest.x + stepX, crest.y + depth}});
        }
    }

    /// Four fish that turn a corner and leave by `margin`. Three of them start `startMargin` outside.
    void corners(int kind, float margin, float startMargin)
    {
        // The turns lie on the thirds, at 1280 x 720 on x 427 or 853 and y 240 or 480, so each
        // fish stays in a corner of its own.
        const float t = W / 3.0f;
        const float s = H / 3.0f;
        add(kind, {{startMargin + W, s + s}, {t + t, s + s}, {t + t, margin + H}});
        add(kind, {{0, s + s}, {t, s + s}, {t, margin + H}});
        add(kind, {{0 - startMargin, s}, {t, s}, {t, 0 - margin}});
        add(kind, {{startMargin + W, s}, {t + t, s}, {t + t, 0 - margin}});
    }

    /// Two fish that pass each other, turn back and leave through the top or the bottom.
    void crossingPair(int kind, FishTraceFactory& factory)
    {
        const PathPoint above = {hw, H + halfHeight(9)};
        const PathPoint below = {hw, 0 - halfHeight(9)};
        // Each fish draws its own number, and the choices are reversed: two odd draws send the
        // pair to opposite edges, an odd and an even one to the same edge. The turn lies a sixth
        // of W from the far side.
        add(kind, {{W, hh}, {hw - W / 3.0f, hh}, factory.rand() & 1 ? above : below});
        add(kind, {{0, hh}, {hw + W / 3.0f, hh}, factory.rand() & 1 ? below : above});
    }

    void oncoming()
    {
        // Only kind 3 uses this margin; the pair of kind 7 ends half a picture width outside.
        const float margin = truncated(halfHeight(3) + 200);
        const float s = H / 3.0f;
        add(3, {{W, s + s}, {0 - margin, s + s}});
        add(3, {{0, s + s}, {margin + W, s + s}});
        add(3, {{0, s}, {margin + W, s}});
        add(3, {{W, s}, {0 - margin, s}});
        add(7, {{W, hh}, {0 - halfWidth(7), hh}});
        add(7, {{0, hh}, {W + halfWidth(7), hh}});
    }
};

} // namespace

void FishTraceFactory::MakeSpecialFishes(Traces& traces, enSpecialID id)
{
    // Traces are added to what the list already holds. An id outside 0 to 9 matches no case and
    // adds nothing.
    Figures figures{traces, m_visibleWidth, m_visibleHeight};
    switch (static_cast<int>(id)) {
    case 0: return figures.lanes();
    case 1: return figures.diamond();
    case 2: return figures.braid();
    case 3: return figures.waves();
    case 4: return figures.darts();
    case 5: return figures.arches();
    case 6:
        figures.corners(2, truncated(halfHeight(2) + 200), truncated(halfHeight(2) + 200));
        return figures.crossingPair(9, *this);
    case 7: figures.corners(1, truncated(halfHeight(1) + 200), 0); return figures.crossingPair(5, *this);
    case 8: return figures.oncoming();
    case 9:
        // Without the 200 of case 6, these fish start and leave just half a picture height
        // outside.
        figures.corners(2, truncated(halfHeight(2)), truncated(halfHeight(2)));
        return figures.crossingPair(8, *this);
    }
}

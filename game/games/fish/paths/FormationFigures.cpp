/*
 * Lays out the fixed shapes of the queue formations as lists of shoals. A shape is built from
 * chained strokes, and the order of strokes is the order of the fish, so moving a stroke renumbers
 * them. Where ledBy() ends a chain, it brings exact places to the front without changing how many
 * fish there are. The numbers are only offsets along the travel and heights; the formation code
 * turns them into starting points, and in places relies on the order, the kind or the exact value
 * of what is built here.
 */
#include "game/games/fish/paths/FormationFigures.h"

namespace fish::figures {
namespace {

/// The ten corners of a five-pointed star of radius `size`, one tip upwards.
std::vector<PathPoint> star(PathPoint centre, float size)
{
    // Only the places are read, so the kind 0 has no effect. The notches start at 126 degrees, 36
    // past the first tip and so halfway to the next one at 162. For size 320 around (100, 340),
    // the first tip is (100, 660) and the first notch (6, 469), both rounded by the stroke.
    const Shoal tips = Shoal(0).ring(centre, size, 5, 90);
    const Shoal notches = Shoal(0).ring(centre, size * 0.5f, 5, 126);
    std::vector<PathPoint> corners;
    // Tips and notches must alternate, because outline() joins the corners in list order.
    for (int i = 0; i < 5; ++i)
        corners.insert(corners.end(), {tips.places()[i], notches.places()[i]});
    return corners;
}

/// The corners of a heart whose two lobes, of radius `size`, meet at `middle`.
std::vector<PathPoint> heart(PathPoint middle, float size)
{
    // The corners run counter-clockwise from the bottom tip: up the right lobe, then over the left
    // one, and outline() closes the gap back to the tip. The lobes' centres lie `size` either side
    // of the middle, so the circles just touch there, and the arcs stop 15 degrees short of that
    // point to form the dent.
    return Shoal(0, {{middle.x, middle.y - size * 2.4f}})
        .arc({middle.x + size, middle.y}, {size, size}, -45, 165, 15)
        .arc({middle.x - size, middle.y}, {size, size}, 15, 225, 15)
        .places();
}

} // namespace

Figure bigFish()
{
    const Shoal eyesAndTailRoot = Shoal(3, {{166.40001f, 369}, {844.80005f, 316}, {849.06671f, 418}, {900, 367}})
                                      .line({120, 410}, {120, 328}, 2)
                                      .line({212, 410}, {212, 328}, 2);
    // Two lines with an arc bulging outwards from each. The last leader shows what ledBy() does:
    // the first line has a fish at (869, 136), which gives way to (868.26672, 136) and becomes the
    // third of the shoal.
    const Shoal body = Shoal(1)
                           .line({204, 136}, {916, 136}, 16)
                           .line({204, 600}, {916, 600}, 16)
                           .arc({560, 136}, {400, 100}, 215, 325, 16)
                           .arc({560, 600}, {400, 100}, 35, 145, 16)
                           .ledBy({{203.73334f, 139}, {916.26672f, 135}, {868.26672f, 136}});
    const Shoal snoutAndTail = Shoal(6)
                                   .line({1022, 266}, {1022, 485}, 5)
                                   .line({1005, 222}, {975, 178}, 2)
                                   .line({1005, 524}, {975, 562}, 2)
                                   .line({130, 200}, {130, 536}, 2)
                                   .line({50, 248}, {-170, 96}, 5)
                                   .line({50, 488}, {-170, 640}, 5)
                                   .line({-150, 180}, {-100, 274}, 2)
                                   .line({-150, 556}, {-100, 462}, 2)
                                   .at({-70, 368})
                                   .ledBy({{50.13334f, 248}, {1024, 485}, {1020.80005f, 376}});
    return {eyesAndTailRoot, body, snoutAndTail};
}

Figure submarine()
{
    // Listed one by one because line() would round 827.7334 to 828.
    const Shoal rudder(2, {{827.7334f, 112}, {827.7334f, 138}, {827.7334f, 164}, {827.7334f, 190}, {827.7334f, 216}});
    // addSubmarine() scales the offsets by -1, so the fish at 126 swims ahead of the one at 894.
    const Shoal hull = Shoal(1)
                           .line({126, 440}, {894, 440}, 19)
                           .line({211, 160}, {766, 160}, 14)
                           .arc({211, 330}, {135, 170}, 152, 252, 7)
                           .arc({766, 400}, {175, 240}, 284, 360, 7)
                           .line({1010, 330}, {1070, 330}, 2)
                           .ledBy({{552.53339f, 440}, {125.86668f, 440}, {168.53334f, 440}});
    // The smaller rings hold fewer fish, which keeps the gap along them near 50 units: a radius of
    // 80 with 10 fish gives 50.3, and 46 with 6 gives 48.2.
    const Shoal towerAndBubbles = Shoal(0, {{281.60001f, 524}, {339.20001f, 517}, {324.26669f, 520}, {350, 482}})
                                      .arc({580, 470}, {160, 130}, 5, 175, 12)
                                      .ring({1260, 300}, 80, 10)
                                      .ring({1420, 440}, 62, 8)
                                      .ring({1550, 550}, 46, 6);
    // addSubmarine() picks these shoals by index and adds other fish between the first and the
    // second, so their order must not change.
    return {Shoal(5, {{380.80002f, 220}, {498.13336f, 220}, {612.26672f, 220}}), rudder, hull, towerAndBubbles};
}

Figure crown()
{
    const PathPoint jewels[] = {{408, 500}, {1190, 500}, {604, 570}, {799, 620}, {994, 570}};

    // The three leaders are already places of the first stroke, whose fish are 55 apart from 457,
    // so here ledBy() only changes the order.
    const Shoal rim = Shoal(2)
                          .line({457, 186}, {1117, 186}, 13)
                          .line({449, 226}, {412, 420}, 6)
                          .line({1128, 226}, {1180, 420}, 6)
                          .line({448, 392}, {520, 310}, 4)
                          .line({536, 346}, {604, 490}, 5)
                          .line({626, 456}, {690, 340}, 5)
                          .line({706, 378}, {784, 540}, 6)
                          .line({814, 540}, {892, 378}, 6)
                          .line({908, 340}, {972, 456}, 5)
                          .line({994, 490}, {1062, 346}, 5)
                          .line({1078, 310}, {1146, 392}, 4)
                          .line({622, 240}, {952, 240}, 4)
                          .ledBy({{567, 186}, {677, 186}, {622, 186}});
    // Copied after the rim is complete, so that fish of the same number belong together. at() does
    // not round, so each copy is exactly 30 further on and 16 lower.
    Shoal shadow(1);
    for (const PathPoint& place : rim.places())
        shadow.at({place.x + 30, place.y - 16});

    Shoal sparkle(0);
    // addCrown() recognises this shoal by its kind 16 and gives it a different start when the
    // crown swims leftwards.
    Shoal gems(16);
    for (const PathPoint& jewel : jewels) {
        sparkle.ring(jewel, 60, 16);
        gems.at(jewel);
    }
    sparkle.ledBy({{348, 500}, {468, 500}, {1130, 500}});
    gems.at({1206, 430}).at({392, 430}).line({439, 90}, {1159, 90}, 7);
    gems.line({220, 420}, {-20, 580}, 3).line({220, 300}, {-20, 140}, 3);
    // The first two leaders are already in front; only (1206, 430) moves, from sixth to third.
    gems.ledBy({{408, 500}, {1190, 500}, {1206, 430}});
    return {rim, shadow, sparkle, gems};
}

Figure charms()
{
    const PathPoint centre = {-584, 359};
    // The centre is given to the constructor, so it is already first when ledBy() asks for it.
    const Shoal flower = Shoal(2, {centre})
                             .ring(centre, 38, 5, 139)
                             .ring(centre, 103, 12)
                             .ring(centre, 170, 20)
                             .ring(centre, 235, 28)
                             .ring(centre, 300, 34)
                             .ledBy({centre, {-636, 270}, {-613, 384}});
    const Shoal stars = Shoal(1)
                            .outline(star({100, 340}, 320), 60)
                            .outline(star({100, 340}, 176), 30)
                            .ring({100, 340}, 44, 6)
                            .ledBy({{46, 414}, {25, 316}, {213, 368}});
    // The middles sink as the hearts shrink, to keep them evenly nested. From size 157 to 100 the
    // gap is 92 at the top and about 102 at the tip; with one common middle it would be 57 and
    // 137.
    const Shoal hearts = Shoal(0)
                             .outline(heart({787, 460}, 157), 50)
                             .outline(heart({787, 425}, 100), 31)
                             .outline(heart({787, 390}, 44), 14)
                             .ledBy({{641, 617}, {497, 543}, {473, 460}});
    return {flower, stars, hearts};
}

Figure wake()
{
    const PathPoint centre = {230, 360};
    Shoal fry = Shoal(0).ring(centre, 46, 8).ring(centre, 96, 20, 11).ring(centre, 160, 25);
    // Each pass draws one chevron, whose two arms mirror each other about height 360. The arms
    // trail back 22 units and spread 24 per fish, so nothing needs rounding.
    for (const float tip : {0.0f, -140.0f, -280.0f, -420.0f})
        fry.line({tip, 372}, {tip - 242, 636}, 12).line({tip, 348}, {tip - 242, 84}, 12);
    fry.ledBy({{160, 426}, {133, 349}, {138, 387}});
    return {Shoal(17, {{1006, 230}, {814, 620}, {1006, 490}, {814, 100}, {1150, 360}}), fry};
}

Figure halo()
{
    const PathPoint centre = {345, 345};
    // addMeetingHaloes() looks for the place (517, 119) by exact comparison. It must stay among
    // the leaders, which are stored as given.
    return {Shoal(1).ring(centre, 228, 29, 225).ledBy({{175, 178}, {219, 151}, {266, 133}, {316, 125}}),
            Shoal(0).ring(centre, 305, 30, -4).ring(centre, 278, 29, -53).ledBy({{649, 323}, {517, 119}})};
}

} // namespace fish::figures

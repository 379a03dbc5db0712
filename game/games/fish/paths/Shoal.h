// Fish of one kind in a formation's figure, laid out with a few drawing strokes. A place is an offset along the
// direction of travel and a height. Strokes round to whole units, so every machine gets the same places.
#pragma once

#include "game/games/fish/paths/Path.h"

namespace fish {

class Shoal {
public:
    explicit Shoal(int kind, std::initializer_list<PathPoint> places = {}) : m_kind(kind), m_places(places) {}

    Shoal& at(PathPoint place);
    /// `count` fish evenly from one end to the other, both included.
    Shoal& line(PathPoint from, PathPoint to, int count);
    /// `count` fish evenly spaced around a closed outline.
    Shoal& outline(const std::vector<PathPoint>& corners, int count);
    /// `count` fish on an ellipse, both ends included. Degrees run counter-clockwise from the +x axis.
    Shoal& arc(PathPoint centre, PathPoint radii, double fromDegrees, double toDegrees, int count);
    Shoal& ring(PathPoint centre, float radius, int count, double firstDegrees = 0);
    /// Pins the shoal's first fish to exact places: each takes over from the fish nearest to it.
    Shoal& ledBy(std::initializer_list<PathPoint> leaders);

    int kind() const { return m_kind; }
    const std::vector<PathPoint>& places() const { return m_places; }

private:
    void add(double x, double y);

    int m_kind;
    std::vector<PathPoint> m_places;
};

} // namespace fish

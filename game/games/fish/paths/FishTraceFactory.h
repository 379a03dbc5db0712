// Turns the seed of a trace notice into fish paths. The server sends no coordinates: every client of a table runs this
// generator, and all must get the same bits. So the order of draws, the order of float operations and every oddity of
// a path are part of the protocol, and no expression holds two draws. The table model owns one factory.
//
// Every maker appends to the vector it is given. The makers' path tables take the size of the first factory that uses
// them and keep it for the process.
#pragma once

#include "game/games/fish/paths/FishTrace.h"

#include <functional>
#include <vector>

namespace fish {
class Path;
}

class FishTraceFactory {
public:
    using Traces = std::vector<fish::tagServerFishTrace>;

    /// The visible size must be at least this both ways, since random ranges are fractions of it.
    static constexpr float kMinVisibleSize = 8;

    /// Receives the error lines. The generator links nothing, so its owner supplies the log.
    using ErrorLog = std::function<void(const char* line)>;

    FishTraceFactory(float visibleWidth, float visibleHeight, ErrorLog errorLog = {});

    /// Serves one trace notice. For a queue, `kind` is the formation's number and the category is ignored.
    void genRandAllFishTrace(Traces& traces, int seed, bool isQueue, unsigned category, fish::enFishKind kind);

    void setSeed(int seed) { m_seed = static_cast<uint32_t>(seed); }
    /// One draw, 0 to 32767.
    int rand();
    /// One draw of a kind, weighted.
    fish::enFishKind getFishKind();

    /// One spawn of a kind: a single fish or a group.
    void CreateFishTrace(Traces& traces, fish::enFishKind kind);
    void GetCloudFishTrace(Traces& traces, fish::enFishKind kind);
    void CreateBuoyFishTrace(Traces& traces, fish::enFishKind kind);
    void CreateGlassesFish(Traces& traces, fish::enFishKind kind);
    void MakeQueueFishes(Traces& traces, fish::enBeginQueueID formation);
    void MakeSpecialFishes(Traces& traces, fish::enSpecialID id);

    /// A border-to-border path of 3 or 5 points, into arrays of at least 5. Returns the start sector, 1 to 12
    /// counter-clockwise from the bottom left, or 0 unless mode is 1 and count is odd and at least 3.
    int MakeRandTrace(int mode, int xs[], int ys[], int& count);

    // Small fish.
    void MakeRedFishTrace(Traces& traces, fish::enFishKind kind, int groupSize);
    void MakeSilverCarpTrace(Traces& traces, fish::enFishKind kind, int groupSize);
    void MakeButterflyfishTrace(Traces& traces, fish::enFishKind kind, int groupSize);
    void MakeOctopusBallTrace(Traces& traces, fish::enFishKind kind, int groupSize);
    void MakePeacockTrace(Traces& traces, fish::enFishKind kind, int groupSize);
    void MakeClownfishTrace(Traces& traces, fish::enFishKind kind, int ignored = 0);
    void MakeSmallZebrafishTrace(Traces& traces, fish::enFishKind kind, int ignored = 0);
    void MakeYinRongYuTrace(Traces& traces, fish::enFishKind kind);

    // Large fish.
    void MakeTurtleTrace(Traces& traces, fish::enFishKind kind, fish::enOrnamentKind ornament);
    void MakeLanternFishTrace(Traces& traces, fish::enFishKind kind, fish::enOrnamentKind ornament);
    void MakeLanManYuTarce(Traces& traces, fish::enFishKind kind);
    void MakeSwordfishTrace(Traces& traces, fish::enFishKind kind);
    void MakeBigZebrafishTrace(Traces& traces, fish::enFishKind kind, int ignored = 0);
    void MakeMaLiYuTarce(Traces& traces, fish::enFishKind kind);
    void MakeDouYuTarce(Traces& traces, fish::enFishKind kind);
    void MakeDevilfishTrace(Traces& traces, fish::enFishKind kind);
    void MakeSharkTrace(Traces& traces, fish::enFishKind kind, int variant);
    void MakeFeiYuTarce(Traces& traces, fish::enFishKind kind);
    void MakeJuShaYuTarce(Traces& traces, fish::enFishKind kind);
    void MakeJuJingYuTarce(Traces& traces, fish::enFishKind kind);

private:
    /// One draw, modulo `range`.
    int draw(int range) { return rand() % range; }
    /// One draw, modulo `range`, plus `lowest`, as a float.
    float drawFloat(int range, int lowest = 0) { return static_cast<float>(draw(range) + lowest); }
    /// One draw: is it odd?
    bool drawOdd() { return draw(2) == 1; }
    void skipDraw() { rand(); }
    /// One draw: moves a coordinate back by `back`, then forward by less than `range`, rounding twice.
    void jitter(float& coordinate, float back, int range) { coordinate = (coordinate - back) + drawFloat(range); }

    int wholeWidth() const { return static_cast<int>(m_visibleWidth); }
    int wholeHeight() const { return static_cast<int>(m_visibleHeight); }

    fish::Path mirrored(const fish::Path& path, int mirror) const;
    fish::Path drawPath(const std::vector<fish::Path>& table, int* index = nullptr);
    fish::Path drawPathOrRare(const std::vector<fish::Path>& table, std::initializer_list<int> rare,
                              int* index = nullptr);
    void drawBorderPoint(int sector, int& x, int& y);
    fish::Path appendBorderQueue(Traces& traces, fish::enFishKind kind, int followers, int spacing);

    fish::Path drawSharkPathA();
    fish::Path drawSharkPathB();

    void makeCurtain(Traces& traces);
    void makeScatter(Traces& traces);
    void makeRain(Traces& traces);

    uint32_t m_seed = 0;
    float m_visibleWidth;
    float m_visibleHeight;
    ErrorLog m_errorLog;
};

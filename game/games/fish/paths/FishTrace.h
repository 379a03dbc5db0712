// The path records of a table: where one fish, or one dropped item, swims. FishTraceFactory makes the fish's records,
// the table model numbers them and the fish layer moves its nodes along them. They are plain values.
//
// Coordinates are visible-area units with the origin at the bottom left. The enumerations have a fixed underlying type
// because any number from the wire is cast to them.
#pragma once

#include <cstdint>

namespace fish {

/// Kinds 0 to 23, from the smallest fry to the whale.
enum enFishKind : int32_t { enFishKind_No = 24 };

/// Pictures 0 to 8 that a fish may wear.
enum enOrnamentKind : int32_t { enOrnamentKind_Glasses = 0, enOrnamentKind_Buoy = 1, enOrnamentKind_No = 9 };

/// Queue formations 0 to 10.
enum enBeginQueueID : int32_t { enBeginQueueID_No = 11 };

/// Special figures 0 to 9.
enum enSpecialID : int32_t { enSpecialID_No = 10 };

constexpr int kMaxTracePoints = 32;
constexpr int32_t kPlainFishColor = 4;

struct tagServerFishTrace {
    int32_t FishID = 0; ///< Also the tag of the fish's node.
    float InitX[kMaxTracePoints] = {};
    float InitY[kMaxTracePoints] = {};
    int32_t InitCount = 0;
    enFishKind FishKind = {};
    bool IsBezier = false;  ///< Quadratic curves through the points instead of straight segments.
    bool IsRegular = false; ///< Part of a queue formation.
    bool IsImmortal = false;
    int32_t BeginQueueID = enBeginQueueID_No;
    int32_t FishColor = kPlainFishColor;
    bool InIsCloud = false; ///< Drawn as a cloud until it is hit.
    int32_t InOrnamentID = enOrnamentKind_No;
    int32_t BuildTime = 0;

    // Owned by the fish layer.
    bool IsCloudRemoved = false;
    int32_t CurPointIndex = 0; ///< The point last passed.
    float CurAngle = 0;        ///< Heading of a straight segment, in degrees.
};

struct tagServerPropTrace {
    int32_t PropID = 0;
    float InitX[kMaxTracePoints] = {};
    float InitY[kMaxTracePoints] = {};
    int32_t InitCount = 0;
    int32_t PropKind = 0;
    bool IsBezier = false;
    bool IsRegular = false;
    bool IsImmortal = false;
    int32_t BeginQueueID = enBeginQueueID_No;
    int32_t FishColor = kPlainFishColor;
    int32_t InOrnamentID = enOrnamentKind_No;
    int32_t BuildTime = 0;

    // Owned by the fish layer.
    int32_t CurPointIndex = 0;
    float CurAngle = 0;
};

} // namespace fish

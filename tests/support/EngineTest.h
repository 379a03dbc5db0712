#pragma once

#include "engine/app/Director.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Places.h"

#include <gtest/gtest.h>

namespace engine {
void PrintTo(Vec2 value, std::ostream* out);
void PrintTo(Size value, std::ostream* out);
void PrintTo(Color value, std::ostream* out);
} // namespace engine

namespace test {

inline constexpr float kFrame = 1.0f / 60;

/// The window of a test: 1280x720, or the FISHING_TEST_SIZE of the environment, such as "1024x768".
engine::StartOptions headlessOptions(const std::string& package, const std::string& data);
/// Saves the screen as "<name>.png" in the folder that FISHING_SCREENSHOTS names, if it names one.
void screenshot(const std::string& name);

/// Runs whole frames, without rasterising them, until that much game time has passed.
void advance(float seconds);
/// The finger, in world points.
void tap(engine::Vec2 point);
void tap(const engine::Node& node);
void drag(engine::Vec2 from, engine::Vec2 to);

/// A running engine without a display, on a copy of the package and a fresh data folder, showing an empty scene. An
/// error line that the test does not take from `log` fails it.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static engine::Scene& scene() { return *engine::director().scene(); }
    /// Draws the scene and reads the colour at a world point.
    static engine::Color pixelAt(engine::Vec2 point);
    /// Writes a picture of one colour into the package.
    void writePicture(const std::string& path, int width, int height, engine::Color color) const;

    LogCapture log;
    TempFolder package;
    TempFolder data;
};

} // namespace test

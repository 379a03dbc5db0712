/*
 * Runs the engine by hand for tests. Time passes through explicit updates, touches are fed
 * straight to the input, and pixels come from a captured screen. SetUp must mirror the package
 * before the engine starts on it, and it leaves an empty scene to which a test adds its nodes.
 */
#include "tests/support/EngineTest.h"

#include "engine/input/Input.h"

#include <cstdio>

namespace engine {

void PrintTo(Vec2 value, std::ostream* out)
{
    *out << "(" << value.x << ", " << value.y << ")";
}
void PrintTo(Size value, std::ostream* out)
{
    *out << value.width << "x" << value.height;
}
// The plus signs promote the channels, so that byte-sized ones print as numbers and not as
// characters.
void PrintTo(Color value, std::ostream* out)
{
    *out << "rgba(" << +value.r << ", " << +value.g << ", " << +value.b << ", " << +value.a << ")";
}

} // namespace engine

namespace test {

using namespace engine;

StartOptions headlessOptions(const std::string& package, const std::string& data)
{
    StartOptions options{.packageFolder = package, .dataFolder = data, .headless = true};
    // A text that does not match leaves the default size in place.
    if (const char* size = std::getenv("FISHING_TEST_SIZE"))
        std::sscanf(size, "%dx%d", &options.width, &options.height);
    return options;
}

void screenshot(const std::string& name)
{
    if (const char* folder = std::getenv("FISHING_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(director().capture().savePng(std::string(folder) + "/" + name + ".png"));
    }
}

void advance(float seconds)
{
    // At least one frame runs, and the frames share the time evenly: 0.4 seconds make 24 frames,
    // 0.001 seconds make one short frame.
    const int frames = std::max(static_cast<int>(std::lround(seconds / kFrame)), 1);
    for (int i = 0; i < frames; ++i)
        director().update(seconds / static_cast<float>(frames));
    director().collect();
}

void tap(Vec2 point)
{
    input().touchBegan(point);
    input().touchEnded(point);
}

void tap(const Node& node)
{
    tap(node.localToWorld(node.size().center()));
}

void drag(Vec2 from, Vec2 to)
{
    constexpr int kSteps = 10;
    input().touchBegan(from);
    for (int i = 1; i <= kSteps; ++i) {
        input().touchMoved(from + (to - from) * (static_cast<float>(i) / kSteps));
        advance(kFrame);
    }
    input().touchEnded(to);
}

void EngineTest::SetUp()
{
    package.mirrorPackage();
    std::string error;
    ASSERT_TRUE(director().start(headlessOptions(package.path(), data.path()), error)) << error;
    const Size window = director().windowSize();
    // Only a window wider than 16:9 fits by height. 1280x720 gives 11520 on both sides and so fits
    // by width.
    director().setDesignSize({1280, 720}, window.width * 9 > window.height * 16 ? Fit::Height : Fit::Width);
    director().replaceScene(Scene::create());
    director().update(0);
}

void EngineTest::TearDown()
{
    director().stop();
}

Color EngineTest::pixelAt(Vec2 point)
{
    const Image screen = director().capture();
    const Vec2 pixel = point * (static_cast<float>(screen.height) / visibleSize().height);
    // World points count upwards and picture rows downwards: at a scale of 1 and a height of 720,
    // y = 300 is row 419.
    return screen.at(static_cast<int>(pixel.x), screen.height - 1 - static_cast<int>(pixel.y));
}

void EngineTest::writePicture(const std::string& path, int width, int height, Color color) const
{
    // The empty write first replaces any link with a real file. Otherwise the picture could be
    // saved through the link into the built package.
    ASSERT_TRUE(Image(width, height, color).savePng(package.write(path, "")));
}

} // namespace test

#if defined(__SANITIZE_ADDRESS__) || defined(__clang__) // clang has no such macro
// The GL driver holds memory in its globals to the end. Unloading it would turn that into leaks that are not ours.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

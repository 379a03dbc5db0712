/*
 * Replaces the global operator new and delete to count this thread's allocations, then checks that
 * sixty frames of fifty moving, animated and ticking sprites add none to the count. The scene is
 * built and run for 0.1 s before the count is read, so whatever is allocated on first use stays
 * out of the comparison.
 */
#include "engine/gfx/Pictures.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

// AddressSanitizer brings allocation operators of its own.
#ifndef __SANITIZE_ADDRESS__

namespace {
thread_local int t_allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++t_allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace engine {

using SteadyFrame = test::EngineTest;

TEST_F(SteadyFrame, AllocatesNothing)
{
    writePicture("dot.png", 4, 4, kWhite);
    const Ref<Animation> animation = makeRef<Animation>();
    animation->frames.assign(3, pictures().find("dot.png"));
    animation->frameSeconds = 0.1f;
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = scene().addChild(Sprite::create("dot.png"));
        sprite->run(act::forever(act::animate(animation)));
        sprite->run(act::forever(act::sequence(act::moveTo(0.2f, {90, 90}), act::moveTo(0.2f, {9, 9}))));
        sprite->timers().every("tick", 0.1f, [] {});
    }
    scene().addChild(Label::create("Steady as she goes", 24))->setOutline(kBlack, 2);
    test::advance(0.1f);

    const int before = t_allocations;
    for (int frame = 0; frame < 60; ++frame)
        test::advance(test::kFrame);
    // Shows that the counting operator new is the one in use: if it were not, two counts of zero
    // would be equal too.
    EXPECT_GT(before, 0);
    EXPECT_EQ(t_allocations, before);
}

} // namespace engine

#endif

// The actions that wait, call, and put other actions together.
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine::act {
namespace {

class Delay : public ActionStep {
public:
    using ActionStep::ActionStep;
    void apply(Node&, float) override {}
};

/// Takes no time, and happens once however often an easing comes back to it.
template <class Effect>
class Instant : public ActionStep {
public:
    explicit Instant(Effect effect) : ActionStep(0), m_effect(std::move(effect)) {}

    // Rearms the effect, so that under `repeat` it happens once in each round.
    void begin(Node&) override { m_done = false; }
    void apply(Node& node, float) override
    {
        if (!std::exchange(m_done, true))
            m_effect(node);
    }

private:
    Effect m_effect;
    bool m_done = false;
};

template <class Effect>
Action instant(Effect effect)
{
    return std::make_unique<Instant<Effect>>(std::move(effect));
}

/// Runs its steps one after another, the whole list a number of times.
class Sequence : public ActionStep {
public:
    // `m_count` reads the member, not the emptied parameter, so `m_steps` must stay declared
    // before it. Three steps run twice give a count of 6, where index 4 is step 1 of the second
    // round.
    Sequence(std::vector<Action> steps, std::size_t times, float seconds)
        : ActionStep(seconds), m_steps(std::move(steps)), m_count(m_steps.size() * times)
    {}

    void begin(Node&) override
    {
        // Begins no step yet. `apply` begins each one in its turn, so that it starts from the node
        // as the step before left it.
        m_index = 0;
        m_stepStart = 0;
        m_stepBegun = false;
    }

    void apply(Node& node, float progress) override
    {
        const float time = progress * seconds();
        // One call can pass several steps, so a long frame skips none. With steps of 0.1 and 0.3
        // seconds, progress 0.5 is time 0.2: the first step is applied at 1, the second at 0.1 /
        // 0.3, a third of its way.
        while (m_index < m_count) {
            ActionStep& step = *m_steps[m_index % m_steps.size()];
            if (!std::exchange(m_stepBegun, true))
                step.begin(node);
            // An easing can take the time back to before this step began. The step is then held at
            // its start, since finished steps are not reopened.
            const float inStep = std::max(time - m_stepStart, 0.0f);
            // The last step stays open, so that an easing can carry it past its end and back.
            if (m_index + 1 == m_count || (progress < 1 && inStep < step.seconds())) {
                // Progress 1 is handed on as it is, because the summed lengths can miss the end by
                // a rounding error. A step without length also gets 1, which avoids dividing by
                // zero.
                step.apply(node, progress == 1 || step.seconds() == 0 ? 1 : inStep / step.seconds());
                return;
            }
            step.apply(node, 1);
            m_stepStart += step.seconds();
            m_stepBegun = false;
            ++m_index;
        }
    }

private:
    std::vector<Action> m_steps;
    std::size_t m_count;
    std::size_t m_index = 0;
    float m_stepStart = 0;
    bool m_stepBegun = false;
};

class Together : public ActionStep {
public:
    Together(std::vector<Action> steps, float seconds) : ActionStep(seconds), m_steps(std::move(steps)) {}

    void begin(Node& node) override
    {
        for (const Action& step : m_steps)
            step->begin(node);
    }

    void apply(Node& node, float progress) override
    {
        const float time = progress * seconds();
        for (const Action& step : m_steps) {
            // A step as long as the whole gets the progress untouched, so it can follow an easing
            // past 1. A shorter one stops at 1: for 0.5 of 2 seconds, progress 0.1 gives 0.4, and
            // 0.25 already gives 1.
            if (step->seconds() == seconds())
                step->apply(node, progress);
            else
                step->apply(node, time < step->seconds() ? time / step->seconds() : 1);
        }
    }

private:
    std::vector<Action> m_steps;
};

/// Runs one step on a clock of its own.
class Wrapper : public ActionStep {
public:
    using Easing = float (*)(float);

    Wrapper(Action step, Easing easing, bool endless)
        : ActionStep(step->seconds()), m_step(std::move(step)), m_easing(easing), m_endless(endless)
    {}

    void begin(Node& node) override { m_step->begin(node); }
    void apply(Node& node, float progress) override { m_step->apply(node, m_easing(progress)); }
    bool isEndless() const override { return m_endless; }

private:
    Action m_step;
    Easing m_easing;
    bool m_endless;
};

float elastic(float t)
{
    constexpr float kPeriod = 0.3f;
    if (t <= 0 || t >= 1)
        return t;
    // A swing around 1 that dies away: t = 0.15 gives about 1.35, t = 0.3 gives 0.875. At t = 1
    // the formula would still be slightly off, hence the early return above.
    return 1 + std::exp2(-10 * t) * std::sin(radians(360 * (t / kPeriod - 0.25f)));
}

} // namespace

Action delay(float seconds)
{
    return std::make_unique<Delay>(seconds);
}

Action call(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps)
{
    float seconds = 0;
    for (const Action& step : steps)
        seconds += step->seconds();
    return std::make_unique<Sequence>(std::move(steps), 1, seconds);
}

Action together(std::vector<Action> steps)
{
    float seconds = 0;
    for (const Action& step : steps)
        seconds = std::max(seconds, step->seconds());
    return std::make_unique<Together>(std::move(steps), seconds);
}

Action repeat(Action step, int times)
{
    // A negative count becomes 0, and the sequence then does nothing.
    times = std::max(times, 0);
    const float seconds = step->seconds() * static_cast<float>(times);
    return std::make_unique<Sequence>(detail::list(std::move(step)), times, seconds);
}

Action forever(Action step)
{
    // `Sequence` and `Together` do not pass `isEndless` on, so the mark is lost inside them.
    return std::make_unique<Wrapper>(
        std::move(step), [](float t) { return t; }, true);
}

Action elasticOut(Action step)
{
    return std::make_unique<Wrapper>(std::move(step), elastic, false);
}

} // namespace engine::act

// The strip beside the task button that shows how many of each wanted fish were caught. A tap on it shows what the
// task can win. The menu layer puts it on the right bar, and it removes itself.
#pragma once

#include "engine/scene/Layer.h"
#include "game/games/fish/FishTypes.h"

namespace fish {

class UITaskDialog : public engine::Layer {
public:
    /// Children of a goal's row.
    enum Tag : int { kFishIcon = 47, kCaught = 48 };

    static engine::Ref<UITaskDialog> create(const S_TasksProgress& progress, const S_ShowTaskAwardData& award)
    {
        return engine::make<UITaskDialog>(progress, award);
    }
    bool init(const S_TasksProgress& progress, const S_ShowTaskAwardData& award);

    /// Grows from its right end, stays a moment, and goes.
    void unrollBriefly();
    /// Goes now.
    void dismiss();

private:
    engine::Node* addGoal(const S_TaskProgressInfo& goal, float x);
    void showTaskAward();

    S_ShowTaskAwardData m_award;
};

} // namespace fish

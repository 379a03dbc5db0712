#include "game/tools/ui/WaitNetLayer.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "game/tools/ui/ViewKit.h"

namespace tools::ui {

engine::Ref<WaitNetLayer> WaitNetLayer::create(float seconds, std::function<void()> onTimeOut)
{
    return engine::make<WaitNetLayer>(seconds, std::move(onTimeOut));
}

bool WaitNetLayer::init(float seconds, std::function<void()> onTimeOut)
{
    namespace act = engine::act;
    swallowTouches(*this);
    auto* loading = place(*this, engine::Sprite::create("tools/loading.png"), size().center());
    CHECK_PTR(loading, false);
    loading->run(act::forever(act::sequence(act::rotateTo(1, 180), act::rotateTo(1, 360))));

    if (seconds != 0) {
        m_onTimeOut = std::move(onTimeOut);
        timers().after("timeOver", seconds, [this] { timeOverHandler(); });
    }
    return true;
}

void WaitNetLayer::timeOverHandler()
{
    // After a long frame the answer may be waiting in the main-thread queue. It goes first, and removes the layer.
    engine::scheduler().post([self = engine::Ref(this)] {
        if (self->parent() && self->m_onTimeOut)
            self->m_onTimeOut();
        self->removeFromParent();
    });
}

} // namespace tools::ui

#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/App.h"
#include "game/tools/ui/ViewKit.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace test {

/// A scene with the lobby's picture behind it, so that screenshots show the kit as the player sees it.
class KitTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const float excess = std::max(scene().width() / 1280, scene().height() / 720);
        app::App::getInstance()->init(
            scene().width() > 1280 ? app::enAdaptScreen_fixedHeight : app::enAdaptScreen_fixedWidth, excess);
        tools::ui::coverScreen(*scene().addChild(engine::Sprite::create("hall/scene/hallBg.png"), -1));
    }

    static engine::Vec2 centre() { return engine::visibleSize().center(); }

    /// The texts of the node's direct children, in order.
    static std::vector<std::string> textsIn(const engine::Node& node)
    {
        std::vector<std::string> texts;
        for (const engine::Ref<engine::Node>& child : node.children()) {
            if (const auto* label = dynamic_cast<engine::Label*>(child.get()))
                texts.push_back(label->text());
        }
        return texts;
    }
};

} // namespace test

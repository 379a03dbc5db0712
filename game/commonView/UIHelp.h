// The help of lobby and table, in four tabs: the fish with their pay rates, the items, how to play, and about the game.
// It shows module/help/config.xml as the global data holds it. The running scene owns it.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class ListView;
enum class ScrollEvent;
} // namespace engine

class UIHelp : public engine::Layer {
public:
    enum Tag {
        kRoot = 500,
        kPropertyTab = 301,
        kFishesTab = 302,
        kAboutTab = 303,
        kHelpTab = 2531,
        kPropertyList = 310,
        kAbout = 311,
        kArrow = 400,
        kHelpText = 6211,
    };

    static engine::Ref<UIHelp> create() { return engine::make<UIHelp>(); }
    bool init();

private:
    void bindTab(engine::Button* tab);
    void initHelpText();
    bool initProperty();
    bool initFishes();
    bool initAbout();

    void commanButtonCallBack(int tab);
    void onListMoveItemEvent(engine::ScrollEvent event);
    void closeItemCallBack();

    engine::Node* m_root = nullptr;
    int m_currentTab = 0;
    engine::ListView* m_fishes = nullptr;
    engine::ListView* m_properties = nullptr;
    engine::Node* m_arrow = nullptr; ///< says that more items lie below
    engine::Node* m_helpText = nullptr;
    engine::Node* m_about = nullptr;
};

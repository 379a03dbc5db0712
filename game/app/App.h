// The application's state for the whole process: the global data, the games that have registered themselves, whether
// the application is in the background, and how the screen differs from the 1280 x 720 design. Main thread only.
#pragma once

#include "game/app/GlobalData.h"
#include "game/tools/Check.h"

#include <map>
#include <memory>

namespace hall {
class CFriendDataMgr;
}

namespace app {

class IGameStarter;

enum enAdaptScreen : int {
    enAdaptScreen_none = 0,        ///< before launch
    enAdaptScreen_fixedHeight = 1, ///< wider than 16:9: the scale factor stretches the width
    enAdaptScreen_fixedWidth = 2,  ///< 16:9 or narrower: the scale factor stretches the height
};

class App {
public:
    static App* getInstance();

    /// Stores the screen adaptation and reads the global configuration.
    bool init(enAdaptScreen mode, float scale);
    bool initCommonModule();

    /// Starts the module whose entry class is T.
    template <typename T>
    bool run()
    {
        T* module = T::getInstance();
        if (module->init())
            return module->run();
        LOG_ERROR(" t.init() failed");
        return false;
    }

    /// The first starter registered under an id keeps it. Starters are not owned.
    bool registerGameStarter(int gameId, IGameStarter* starter);
    IGameStarter* getGameStarter(int gameId) const;

    /// The click of every button.
    static void ClickBtn_MusicEffect();

    GlobalData m_globalData;
    /// Stays set for half a second after the return, so that the table drops the messages that piled up meanwhile.
    bool m_inBackground = false;
    enAdaptScreen m_adaptScreen = enAdaptScreen_none;
    /// By how much the screen exceeds the design in its free direction.
    float m_adaptScaleFactor = 1.0f;

private:
    App() = default;

    std::map<int, IGameStarter*> m_gameStarters;
    std::shared_ptr<hall::CFriendDataMgr> m_friendDataMgr;
};

inline GlobalData& globalData()
{
    return App::getInstance()->m_globalData;
}

} // namespace app

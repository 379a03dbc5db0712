// The contract between the lobby and a game that can be played in a room. A game defines one static object of a
// derived class, which registers itself with the App under its game id as the library loads. The lobby starts it with
// `init`, the game answers with `init_ok` or the error callback, and the lobby ends it with `unload_game`.
#pragma once

#include <functional>
#include <string>

/// Why a table game ends.
enum enBackSeason : int {
    enBackSeason_quit = 0,
    enBackSeason_changeUser = 1,
    enBackSeason_coinLimit = 2, ///< the player's gold has outgrown the room
    enBackSeason_logout = 3,
    enBackSeason_forcedOut = 4, ///< by the server
};

namespace app {

class IGameStarter {
public:
    using ErrorCallback = std::function<void(const std::string& text)>;
    using ReadyCallback = std::function<void()>;

    explicit IGameStarter(int gameId);
    IGameStarter(const IGameStarter&) = delete;
    IGameStarter& operator=(const IGameStarter&) = delete;
    virtual ~IGameStarter() = default;

    bool init(const std::string& ip, int port, int roomId, const std::string& sessionKey, ErrorCallback onError,
              ReadyCallback onReady);
    /// The game is ready: tells the lobby, posts "willEnterGame" and shows the game's scene.
    void init_ok();
    /// The room or the table could not be entered: hands the lobby a text to show.
    void init_failed(const std::string& text);

    /// Frees the game's model, views and bridge.
    virtual void unload_game() = 0;
    /// Makes the game leave its table.
    virtual void kickOutGame(enBackSeason reason) = 0;

protected:
    /// Enters the game's scene.
    virtual void _run() = 0;
    /// Creates the game's model, views and bridge and starts connecting.
    virtual bool _init(const std::string& ip, int port, int roomId, const std::string& sessionKey) = 0;

private:
    ErrorCallback m_onError;
    ReadyCallback m_onReady;
};

} // namespace app

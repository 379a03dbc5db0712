#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/games/fish/FishTypes.h"
#include "game/tools/NodeFunc.h"

#include <array>
#include <deque>
#include <unordered_map>

enum enItemsType : int;
struct S_PropNumChange_Info;

namespace engine {
class ImageView;
class ListView;
class Panel;
} // namespace engine

namespace fish {

/// What the novice guide can point at.
enum enUILayerNodeType : int {
    enUILayerNodeType_addPower = 0,
    enUILayerNodeType_decPower = 1,
    enUILayerNodeType_userButton = 2,
};

/// The layer above the fish: the four seats with their cannons, the bullets, and all that a catch or an item shows.
/// The game scene owns it, and turns it upside down for a player at a top seat.
///
/// A touch only turns the cannon and posts the wish to shoot; the bullet appears when the server announces it. Angles
/// are degrees clockwise from up in this layer, the same on every client. Each topic has its own source file.
class UILayer : public engine::Layer {
public:
    /// Children, by seat number from these on.
    static constexpr int kCannonPanelTag = 20;
    static constexpr int kPlayerPanelTag = 666;
    static constexpr int kWaitingSignTag = 1234;

    static engine::Ref<UILayer> create() { return engine::make<UILayer>(); }
    bool init();

    // Seats (UILayer.cpp)

    /// The local player's seat, `enCannonBack_ID_max` when there is none.
    enCannonBack_ID getMyCannonBackID() const { return m_mySeat; }
    void AddPlayer(enCannonBack_ID seat);
    void RemovePlayer(enCannonBack_ID seat);
    bool IsCannonBackVisible(enCannonBack_ID seat) const;
    void UpdateCoin(enCannonBack_ID seat);
    /// A level is 0 to 9, one less than the server's bullet rate. Any other is ignored.
    void setCannonPower(enCannonBack_ID seat, int level);
    void AddCannonPower(enCannonBack_ID seat, int steps);
    int getCannonPower(enCannonBack_ID seat) const;
    /// The seat's chat bubble, or null.
    engine::Node* getTalkPaoPao(enCannonBack_ID seat) const;
    engine::Vec2 getNodeWorldPos(enUILayerNodeType type, enCannonBack_ID seat) const;

    // Aiming and firing (UILayerShooting.cpp)

    bool Click_ShootBullet(engine::Vec2 position, bool lock, int fishId);
    bool Click_LockShootBullet(int fishId);
    bool Auto_ShootBullet();
    void SetCanShotBullet(bool can) { m_canShoot = can; }
    /// Holds automatic shots back until the player's gold changes.
    void setIsCheckCoinsShotBullet(bool check);
    bool checkCanAutoFire() const { return !m_waitsForGold; }
    void beginLockBullet(int seconds);
    void endLockBullet();
    void Robot_ShootBullet(engine::Vec2 worldTarget, enCannonBack_ID seat);
    float getRobotShootDu(engine::Vec2 worldTarget, enCannonBack_ID seat) const;

    // Bullets (UILayerBullets.cpp)

    void Recv_ShootBullet(float angle, int bulletId, int bulletRate, enCannonBack_ID seat, bool lock, int fishId);
    void RemoveBullet(int tag);
    engine::Sprite* getBullet(int tag) const;
    const std::unordered_map<int, engine::Ref<engine::Sprite>>& GetAllBullet() const { return m_mapBullet; }
    bool IsNoneBullet() const { return m_mapBullet.empty(); }
    int GetBulletType(enCannonBack_ID seat) const;

    // Hits and catches (UILayerCatches.cpp)

    /// Opens the net where the bullet is, and removes the bullet.
    void CrashFish_IonNet(int bulletTag);
    void PlayDropCoin(int coins, float x, float y, enCannonBack_ID seat, int fishKind);
    void PlayHitItemEffect(int itemType, float x, float y, enCannonBack_ID seat);
    void showNextGetCoins(enCannonBack_ID seat);

    // The light cannon (UILayerLight.cpp)

    void AddLightProgress(int points, enCannonBack_ID seat);
    void OpenLightCannon(enCannonBack_ID seat);
    /// `beamTag` is `bulletTagOf(lightId)`.
    void shootLight(float angle, int beamTag, enCannonBack_ID seat);
    engine::Node* getMyLight(enCannonBack_ID seat, int beamTag) const;
    int getCannonStatus(enCannonBack_ID seat) const;
    static engine::Ref<engine::Sprite> CreateLightPoint();

    // Items and friends (UILayerItems.cpp)

    /// Asks the model to use the item; its effect comes back through `UseItemEffect`.
    void useItem(enCannonBack_ID target, enItemsType type);
    /// `index` counts the entries of the configured item bar.
    void click_useItem(std::size_t index);
    void UseItemEffect(enItemsType type, enCannonBack_ID source, enCannonBack_ID target);
    void addfriendEffect(const std::string& requester, const std::string& addressee);

    // Level-up (UILayerLevelUp.cpp)

    void upLevelEffect(int level, int, const std::vector<S_GetItemInfo>& awards);
    void upLevelEffect(int level, int coins, int lightCannons, int flowers, int slippers, int misfires, int trumpets,
                       int);

private:
    struct Seat {
        // Children of this layer, all null while the seat is empty.
        engine::Panel* cannonPanel = nullptr;
        engine::Panel* playerPanel = nullptr;
        engine::ImageView* cannon = nullptr;

        int level = 0;
        int lightProgress = 0;
        enCannonStatus m_cannonStatus = enCannonStatus_normal;
        std::deque<int> waitingCoins;
    };

    enum Depth { kWaveZ = 6, kBulletZ = 19, kNetZ = 20, kCoinZ = 21, kAmountZ = 22, kSeatZ = 25 };

    /// Children of a cannon panel and of a player panel.
    enum PanelTag {
        kChatBubble = 185,
        kCannonBase = 300,
        kCannon = 301,
        kLevelText = 302,
        kRaiseButton = 303,
        kLowerButton = 304,
        kUserButton = 217,
        kGoldText = 219,
        kNameText = 220,
    };

    /// The seat's state; for a number that is no seat, that of an empty one.
    const Seat& seatAt(enCannonBack_ID seat) const;
    /// Where a child of one of the panels is, in this layer.
    engine::Vec2 placeOf(const engine::Node& node) const { return worldToLocal(node.worldPosition()); }
    /// The rotation at which the player reads a child of this layer, or of a seat's cannon panel, the right way up.
    float uprightInLayer() const;
    float uprightInPanel(enCannonBack_ID seat) const;
    /// Whether the seat is on the other side of the table from the player.
    bool isAcross(enCannonBack_ID seat) const { return isTopSeat(seat) != isTopSeat(m_mySeat); }
    int myBulletRate() const { return seatAt(m_mySeat).level + 1; }
    /// Half a turn for a top seat, whose cannon panel hangs upside down.
    static float turnOf(enCannonBack_ID seat);

    void CreateWave();
    void updateViewFromPlayerInfo();
    static engine::Ref<engine::Panel> createCannon(bool isLocal);
    static engine::Ref<engine::Panel> createUserPanel();
    void placePanels(enCannonBack_ID seat);
    void showPlayer(enCannonBack_ID seat, const Seat_Player_Info& player);
    void addWaitPlayerBg(enCannonBack_ID seat);
    void AddBulletPowerNum();
    void DecBulletPowerNum();

    bool _onTouchBegan(const engine::Touch& touch);
    void _onTouchMoved(const engine::Touch& touch) { changeCannonAngle(worldToLocal(touch.position)); }
    void _onTouchEnded() { m_touching = false; }
    void _onTouchCancelled() { _onTouchEnded(); }
    float headingFromCannon(enCannonBack_ID seat, engine::Vec2 target) const;
    void pointCannon(enCannonBack_ID seat, float angle);
    void changeCannonAngle(engine::Vec2 position);
    void ShotBullet_Net(float angle, bool lock, int fishId);
    void ShotLight_Net(float angle);
    void myAutoFire();
    void changePropEvent(const S_PropNumChange_Info& change);
    void lockOn(int fishId);
    void lockAutoFire();
    void dropLock();

    void ShotBullet(float angle, int tag, enCannonBack_ID seat);
    void ShotLockBullet(float angle, int tag, enCannonBack_ID seat, int fishId);
    static engine::Vec2 AmendBulletPos(engine::Vec2 position, float rotation, float distance);
    engine::Sprite* launchBullet(float angle, int tag, enCannonBack_ID seat);
    void flyToEdge(engine::Sprite& bullet, engine::Vec2 direction);
    void BulletMoveOver(int tag, engine::Vec2 direction);
    void chaseFish(engine::Sprite& bullet, enCannonBack_ID seat, int fishId, engine::Vec2 target);
    void BulletLockBulletAmendDestPos(enCannonBack_ID seat, int tag, int fishId);
    void BulletLockBulletMoveOver(enCannonBack_ID seat, int tag, int fishId);
    float flightSeconds(engine::Vec2 from, engine::Vec2 to) const;

    bool dropCoins(int coins, engine::Vec2 from, engine::Vec2 to);
    engine::Sprite* dropCoin(const char* prefix, engine::Vec2 from, engine::Vec2 to);
    void CoinMoveEnd(int coinTag);
    void showTurntable(int coins, enCannonBack_ID seat);
    void showAmountOnPanel(int coins, enCannonBack_ID seat);

    void giveBeamBody(engine::Node& beam, enCannonBack_ID seat);
    void endBeam(engine::Node& beam, enCannonBack_ID seat);

    engine::Sprite* addUpright(const engine::Ref<engine::Sprite>& sprite, engine::Vec2 at, int zOrder);
    engine::Sprite* addThrown(const char* picture, engine::Vec2 from, int zOrder, float fadeSeconds);
    void throwSlipper(engine::Vec2 from, engine::Vec2 to, enCannonBack_ID target);
    void throwFlower(engine::Vec2 from, engine::Vec2 to);
    void throwMissile(engine::Vec2 from, enCannonBack_ID target);
    void closeMisfireLock(engine::Vec2 at, enCannonBack_ID target);
    void showMisfireSign(enCannonBack_ID target);

    /// Returns its empty list of awards, or null.
    engine::ListView* showLevelPanel(int level);

    engine::Size m_visibleSize;
    std::array<Seat, enCannonBack_ID_max> m_seats;
    enCannonBack_ID m_mySeat = enCannonBack_ID_max;
    /// Where the item bar aims; no screen chooses one yet.
    enCannonBack_ID m_itemTarget = enCannonBack_ID_max;
    float m_myAngle = 0;
    bool m_canShoot = true;
    bool m_touching = false;
    bool m_waitsForGold = false;
    engine::Subscription m_goldWatch;

    int m_lockSeconds = 0; ///< lock mode is on from 1
    int m_lockedFish = kNoFish;
    int m_suggestedFish = kNoFish; ///< marked while none is locked

    std::unordered_map<int, engine::Ref<engine::Sprite>> m_mapBullet;
    /// Holds the hit flashes: mixed in among the bullets, each would cost two draw calls.
    engine::Node* m_flashes = nullptr;
    /// The pictures of nets, flashes and coins: many are shown in a frame.
    tools::FrameStrips m_strips;
    /// Holds the flying coins, so that their running tags mean nothing among the layer's own.
    engine::Node* m_coins = nullptr;
};

} // namespace fish

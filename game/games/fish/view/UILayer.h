#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/games/fish/view/TableNodes.h"

#include <array>
#include <deque>
#include <unordered_map>

enum enItemsType : int;
enum enPropNumType : int;
struct S_GetItemInfo;

namespace engine {
class ImageView;
class Panel;
} // namespace engine

namespace fish {

enum enCannonBack_ID : int;

enum enCannonStatus : int {
    enCannonStatus_normal = 0,
    enCannonStatus_light = 2, ///< the next shot is a beam
    enCannonStatus_beam = 3,  ///< a beam is on the screen, and the seat does not shoot
};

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
    static constexpr int kCannonLevels = 10;

    static engine::Ref<UILayer> create() { return engine::make<UILayer>(); }
    UILayer();
    bool init();
    ~UILayer() override;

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
    /// `beamTag` is `shotTag(lightId)`.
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
    enCannonBack_ID m_mySeat;
    bool m_canShoot = true;
    bool m_waitsForGold = false;
    std::unordered_map<int, engine::Ref<engine::Sprite>> m_mapBullet;
};

} // namespace fish

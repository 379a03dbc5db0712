// The seats: their panels and waiting signs, the cannon's level and the gold.
#include "game/games/fish/view/UILayer.h"

#include "engine/app/Director.h"
#include "engine/gfx/Pictures.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/TableParts.h"
#include "game/tools/BaseFunc.h"
#include "game/tools/Numbers.h"
#include "game/tools/ui/ViewKit.h"

#include <algorithm>
#include <span>

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

// The period of the myAutoFire timer, which comes to five calls a second.
constexpr float kHoldFireSeconds = 0.2f;
// One full round of the ripple, divided evenly among its pictures.
constexpr float kWaveSeconds = 5;
constexpr float kPortraitScale = 0.606f;
/// From a player panel to its cannon panel, and from the screen's side to a waiting sign.
constexpr float kCannonGap = 75;
constexpr float kSignInset = 339;

/// The centre of something that stands on the seat's edge of the screen, `inset` from the seat's corner.
Vec2 seatPlace(enCannonBack_ID seat, Size screen, Size size, Vec2 inset)
{
    // The inset reaches to the near edge of the thing, so half its size is added to get the
    // centre. With an inset of 10 and a width of 200, a left seat gets x = 110, and a right seat
    // on a screen 1280 wide gets 1170.
    const Vec2 fromCorner = inset + size.center();
    const bool isLeft = seat == enCannonBack_ID_0 || seat == enCannonBack_ID_1;
    return {isLeft ? fromCorner.x : screen.width - fromCorner.x,
            isTopSeat(seat) ? screen.height - fromCorner.y : fromCorner.y};
}

} // namespace

bool UILayer::init()
{
    // Must come first: the wave and the seats' panels are scaled and placed by this size.
    m_visibleSize = visibleSize();
    addTouchListener({
        .began = [this](const Touch& touch) { return _onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { _onTouchMoved(touch); },
        .ended = [this](const Touch&) { _onTouchEnded(); },
        .cancelled = [this](const Touch&) { _onTouchCancelled(); },
    });
    m_flashes = addChild(Node::create(), kBulletZ);
    m_coins = addChild(Node::create(), kCoinZ);
    CreateWave();
    updateViewFromPlayerInfo();
    timers().every("myAutoFire", kHoldFireSeconds, [this] { myAutoFire(); });
    return true;
}

void UILayer::CreateWave()
{
    const std::span paths(ResourceConfig::s_szWaveResPath);
    Sprite* wave = place(*this, Sprite::create(paths.front()), m_visibleSize.center(), kWaveZ);
    CHECK_PTR(wave);
    // Each axis is scaled on its own, so the wave covers the whole screen whatever the picture's
    // proportions.
    wave->setScale(m_visibleSize.width / wave->width(), m_visibleSize.height / wave->height());

    auto ripples = makeRef<Animation>();
    // The time for one picture counts every path, while pictures that are not found are left out
    // below. With ten paths and one of them missing, a round takes 4.5 seconds.
    ripples->frameSeconds = kWaveSeconds / paths.size();
    for (const char* path : paths) {
        if (SpriteFrame frame = pictures().find(path))
            ripples->frames.push_back(frame);
    }
    wave->run(act::forever(act::animate(ripples)));
}

void UILayer::updateViewFromPlayerInfo()
{
    const std::string myName = dataProxy().getUserName();
    for (const enCannonBack_ID seat : kSeats) {
        const Seat_Player_Info* player = dataProxy().getSeatPlayerInfo(seat);
        // An empty name must not match, or an unoccupied seat with an empty name would pass for
        // the player's own.
        if (player && !myName.empty() && player->userName == myName)
            m_mySeat = seat;
    }
    tableView().m_bRotateView = isTopSeat(m_mySeat);

    // A second pass, because the panels and signs are turned to suit the player: m_mySeat has to
    // be final before the first of them is placed.
    for (const enCannonBack_ID seat : kSeats) {
        const Seat_Player_Info* player = dataProxy().getSeatPlayerInfo(seat);
        if (player && !player->userName.empty())
            AddPlayer(seat);
        else
            addWaitPlayerBg(seat);
    }
}

// The shared empty seat lets callers pass m_mySeat even when the player has none. They then read
// null panels and level 0, so myBulletRate() gives 1.
const UILayer::Seat& UILayer::seatAt(enCannonBack_ID seat) const
{
    static const Seat nobody;
    return isSeat(seat) ? m_seats[seat] : nobody;
}

float UILayer::turnOf(enCannonBack_ID seat)
{
    return isTopSeat(seat) ? 180 : 0;
}

float UILayer::uprightInLayer() const
{
    return turnOf(m_mySeat);
}

// Half turns add up. For a player at the bottom, a top seat's panel is turned by 180 and its text
// by another 180, which makes it upright. For a player at the top looking at a top seat, the
// layer's turn and the panel's cancel out, so the text needs none.
float UILayer::uprightInPanel(enCannonBack_ID seat) const
{
    return isAcross(seat) ? 180 : 0;
}

Ref<Panel> UILayer::createCannon(bool isLocal)
{
    Ref<Panel> cannon = loadLayout(isLocal ? "games/MeCannon.json" : "games/OtherCannon.json");
    CHECK_PTR(cannon, nullptr);
    if (Node* bubble = cannon->child(kChatBubble))
        bubble->setVisible(false);
    return cannon;
}

Ref<Panel> UILayer::createUserPanel()
{
    return loadLayout("games/GameUserPanel.json");
}

void UILayer::AddPlayer(enCannonBack_ID seat)
{
    CHECK_TRUE_AS("seatId < enCannonBack_ID_max", isSeat(seat));
    Seat& state = m_seats[seat];
    // A seat that is already taken keeps its panels, so a repeated call changes nothing.
    if (state.cannonPanel)
        return;
    const Seat_Player_Info* playerInfo = dataProxy().getSeatPlayerInfo(seat);
    CHECK_PTR(playerInfo);
    CHECK_TRUE_AS("playerInfo->username != \"\"", !playerInfo->userName.empty());

    // Both panels are made and checked before the seat's state is touched. If a layout or the
    // cannon picture is missing, the seat stays empty and keeps its waiting sign.
    const Ref<Panel> userPanel = createUserPanel();
    CHECK_PTR(userPanel);
    const Ref<Panel> cannonUi = createCannon(playerInfo->userName == dataProxy().getUserName());
    CHECK_PTR(cannonUi);
    auto* cannon = cannonUi->child<ImageView>(kCannon);
    CHECK_PTR(cannon);

    // The seat keeps plain pointers to children of this layer, so whoever removes the panels must
    // clear these pointers too, as RemovePlayer does.
    state.playerPanel = addChild(userPanel, kSeatZ, kPlayerPanelTag + seat);
    state.cannonPanel = addChild(cannonUi, kSeatZ, kCannonPanelTag + seat);
    state.cannon = cannon;
    removeChild(kWaitingSignTag + seat);
    placePanels(seat);

    onClick(cannonUi->child<Button>(kRaiseButton), [this] { AddBulletPowerNum(); });
    onClick(cannonUi->child<Button>(kLowerButton), [this] { DecBulletPowerNum(); });
    // setCannonPower ignores a level out of range, which would leave the level of the seat's
    // previous player in place. Clamping avoids that: an index of 12 becomes level 9, shown as 10.
    // The call needs the cannon panel stored above.
    setCannonPower(seat, std::clamp(playerInfo->bulletRateIndex, 0, kMaxCannonLevel));
    showPlayer(seat, *playerInfo);
}

void UILayer::placePanels(enCannonBack_ID seat)
{
    Panel& player = *m_seats[seat].playerPanel;
    const bool isLeft = seat == enCannonBack_ID_0 || seat == enCannonBack_ID_1;
    player.setAnchor(kCenter);
    player.setPosition(seatPlace(seat, m_visibleSize, player.size(), {isLeft ? 10.0 : 20.0, 5}));
    player.setRotation(uprightInLayer());

    Panel& cannon = *m_seats[seat].cannonPanel;
    cannon.setAnchor(kCenter);
    // The cannon panel starts beyond the player panel. If that is 200 wide, the cannon panel's
    // near edge lies 275 from the side of the screen.
    cannon.setPosition(seatPlace(seat, m_visibleSize, cannon.size(), {player.width() + kCannonGap, 0}));
    // The cannon panel turns with its own seat, whereas the player panel turns with the viewer so
    // that it can be read.
    cannon.setRotation(turnOf(seat));
    // Upside down, a 6 would read as a 9.
    if (Node* level = cannon.child(kLevelText))
        level->setRotation(uprightInPanel(seat));
}

void UILayer::showPlayer(enCannonBack_ID seat, const Seat_Player_Info& player)
{
    const Panel* panel = m_seats[seat].playerPanel;
    // A panel without its name label or user button is left as it is from there on, without
    // portrait or gold.
    if (!setText(panel, kNameText, "labelName", player.nickName))
        return;
    Button* userBtn = bindButton(panel, kUserButton, "userBtn", [seat] { post(notify::kClickShowUserInfo, seat); });
    if (!userBtn)
        return;

    const std::string portrait = dataProxy().getPlayerIconPath(player.userName);
    // A missing portrait is only logged, and the gold is still shown.
    if (portrait.empty())
        LOG_ERROR("No find userIcon");
    else if (Sprite* userIcon = place(*userBtn, Sprite::create(portrait), userBtn->size().center()))
        userIcon->setScale(kPortraitScale);
    UpdateCoin(seat);
}

void UILayer::addWaitPlayerBg(enCannonBack_ID seat)
{
    // The sign is found by its tag, so a seat never gets a second one.
    if (child(kWaitingSignTag + seat))
        return;
    Sprite* waitPlayer = addChild(Sprite::create("games/ui/dengdaijiaru.png"), kSeatZ, kWaitingSignTag + seat);
    CHECK_PTR(waitPlayer);
    waitPlayer->setPosition(seatPlace(seat, m_visibleSize, waitPlayer->size(), {kSignInset, 0}));
    waitPlayer->setRotation(uprightInLayer());
}

void UILayer::RemovePlayer(enCannonBack_ID seat)
{
    CHECK_TRUE_AS("seatId < enCannonBack_ID_max", isSeat(seat));
    // A beam goes with the cannon panel and never reaches its end, so the seat starts afresh.
    const Seat left = std::exchange(m_seats[seat], {});
    // Only the level outlives the player: getCannonPower goes on returning it until the next
    // AddPlayer sets a new one.
    m_seats[seat].level = left.level;
    // AddPlayer sets both panels together, so testing one is enough.
    if (left.cannonPanel) {
        left.cannonPanel->removeFromParent();
        left.playerPanel->removeFromParent();
    }
    addWaitPlayerBg(seat);
}

bool UILayer::IsCannonBackVisible(enCannonBack_ID seat) const
{
    CHECK_TRUE_AS("cannonID < enCannonBack_ID_max", isSeat(seat), false);
    return m_seats[seat].cannonPanel != nullptr;
}

void UILayer::UpdateCoin(enCannonBack_ID seat)
{
    const Panel* userPanel = seatAt(seat).playerPanel;
    CHECK_PTR(userPanel);
    setText(userPanel, kGoldText, "labelCoin", tools::ConverString(dataProxy().getFishMoney(seat)));
}

void UILayer::setCannonPower(enCannonBack_ID seat, int level)
{
    CHECK_TRUE_AS("cannonID < enCannonBack_ID_max", isSeat(seat));
    if (level < 0 || level > kMaxCannonLevel)
        return;
    const Panel* conBak = m_seats[seat].cannonPanel;
    CHECK_PTR(conBak);
    // The level is stored only once the label has taken it, so the number on the cannon and the
    // stored level agree. The label is one higher: level 0 reads 1.
    if (setText(conBak, kLevelText, "_bulletPowerNum", std::to_string(level + 1)))
        m_seats[seat].level = level;
}

void UILayer::AddCannonPower(enCannonBack_ID seat, int steps)
{
    // The sum stops at the limits of int, so a huge step cannot wrap round into a valid level. A
    // result out of range is dropped rather than clamped: level 8 plus 3 stays 8.
    setCannonPower(seat, tools::saturatingAdd(seatAt(seat).level, steps));
}

int UILayer::getCannonPower(enCannonBack_ID seat) const
{
    CHECK_TRUE_AS("cannonID < enCannonBack_ID_max", isSeat(seat), 0);
    return m_seats[seat].level;
}

// Posts the rate that the player wants and leaves the level alone; setCannonPower is what changes
// it. At level 3 the rate is 4, so 5 is posted.
void UILayer::AddBulletPowerNum()
{
    if (seatAt(m_mySeat).level < kMaxCannonLevel)
        post(notify::kChangeBulletPower, myBulletRate() + 1);
}

void UILayer::DecBulletPowerNum()
{
    // At level 0 the rate is 1, the lowest, and nothing is posted.
    if (seatAt(m_mySeat).level > 0)
        post(notify::kChangeBulletPower, myBulletRate() - 1);
}

Node* UILayer::getTalkPaoPao(enCannonBack_ID seat) const
{
    CHECK_TRUE_AS("cannonID < enCannonBack_ID_max", isSeat(seat), nullptr);
    const Panel* cannonUI = m_seats[seat].cannonPanel;
    CHECK_PTR(cannonUI, nullptr);
    return cannonUI->child(kChatBubble);
}

Vec2 UILayer::getNodeWorldPos(enUILayerNodeType type, enCannonBack_ID seat) const
{
    // A number that is no seat stands for the player's own. An empty seat, an unknown type or a
    // missing child gives (0, 0).
    const Seat& state = seatAt(isSeat(seat) ? seat : m_mySeat);
    if (!state.cannonPanel)
        return {};
    const Node* node = type == enUILayerNodeType_addPower     ? state.cannonPanel->child(kRaiseButton)
                       : type == enUILayerNodeType_decPower   ? state.cannonPanel->child(kLowerButton)
                       : type == enUILayerNodeType_userButton ? state.playerPanel->child(kUserButton)
                                                              : nullptr;
    return node ? node->worldPosition() : Vec2();
}

} // namespace fish

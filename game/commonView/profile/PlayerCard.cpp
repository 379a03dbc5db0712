/*
 * Puts a player's data on a loaded layout and announces an edit of the player's own profile. A
 * dialog gets its root from `addRoot`, then hands it to the functions that fill or extend it,
 * which find their widgets by name. Portrait paths and the level's caption come from the global
 * configuration, the title record from the caller.
 */
#include "game/commonView/profile/PlayerCard.h"

#include "engine/scene/NineSlice.h"
#include "game/app/App.h"
#include "game/tools/Format.h"

namespace profile {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr float kLevelFontSize = 20;
constexpr int kTitleZ = 10;

/// Where the node's centre goes for it to hang just below `above`.
Vec2 below(const Node& above, const Node& node)
{
    constexpr float kGap = 6;
    // Positions are centres, so the offset is half of both heights plus the gap: heights of 100
    // and 20 put the centre 66 lower.
    return above.position() - Vec2(0, (above.height() + node.height()) / 2 + kGap);
}

} // namespace

Panel* addRoot(Node& dialog, const std::string& layout, int tag, tools::Site site)
{
    Panel* root = addCenteredLayout(dialog, layout, 0, site);
    if (root)
        root->setTag(tag);
    return root;
}

Button* bindNamed(const Node& root, const char* name, std::function<void()> action)
{
    auto* button = root.find<Button>(name);
    if (button)
        button->onClick(std::move(action));
    return button;
}

void setNamedText(const Node& root, const char* name, std::string_view text)
{
    if (auto* label = root.find<Label>(name))
        label->setText(text);
}

bool showPortrait(ImageView* image, int portraitId)
{
    const app::S_Icon_Info* icon = app::globalData().getIconInfo(portraitId);
    return image && icon && !icon->icon_path.empty() && image->setPicture(icon->icon_path);
}

void showCard(const Node& root, const Card& card)
{
    showPortrait(root.find<ImageView>("iconImg"), card.portraitId);
    setNamedText(root, "idText", card.userName);
    setNamedText(root, "nickNameText", card.nickName);
    setNamedText(root, "coinNum", std::to_string(card.gold));
    setNamedText(root, "lotteryNum", std::to_string(card.lottery));
    setNamedText(root, "telchargeCardNum", std::to_string(card.phoneCards));
}

bool addLevelAndTitle(Node& root, const Node* head, int level, const app::Title_info* title)
{
    CHECK_PTR_AS("iconImg", head, false);
    const Ref<Label> lvLabel =
        makeLabel(app::globalData().m_stringConfig.level + std::to_string(level), kLevelFontSize);
    place(root, lvLabel, below(*head, *lvLabel));

    // The level label is already placed here, so a missing title or picture returns false but
    // leaves the level showing.
    CHECK_PTR_AS("titleConfig", title, false);
    const Ref<Sprite> titleBg = Sprite::create(title->bg);
    CHECK_PTR(titleBg, false);
    // Both sprites are created before either is placed, so a failure never leaves a background
    // without its icon.
    const Ref<Sprite> titleIcon = Sprite::create(title->icon);
    CHECK_PTR(titleIcon, false);
    place(root, titleBg, below(*lvLabel, *titleBg), kTitleZ);
    place(root, titleIcon, titleBg->position(), kTitleZ);
    return true;
}

Node* addGenderMark(Node& parent, Vec2 position, int zOrder)
{
    Node* mark = place(parent, NineSlice::create("FriendsChat/img_pitchup.png"), position, zOrder);
    if (mark)
        mark->setTag(kGenderMarkTag);
    return mark;
}

void forEachIconButton(const Node& choice, const std::function<void(Button&, int)>& prepare)
{
    constexpr int kIconCount = 10;
    constexpr int kFirstIconTag = 151;
    for (int portraitId = 0; portraitId < kIconCount; ++portraitId) {
        // Names count from 001 but ids from 0: id 0 is "iconBtn001" with tag 151, id 9 is
        // "iconBtn010" with tag 160.
        if (auto* button = choice.find<Button>(tools::formatText("iconBtn%03d", portraitId + 1))) {
            button->setTag(kFirstIconTag + portraitId);
            prepare(*button, portraitId);
        }
    }
}

void announceChange(const hall::S_ModifyUserInfo& change)
{
    post(app::notify::kModifyUser, change);
    app::GlobalData& player = app::globalData();
    player.setNickName(change.nickName);
    player.setPropNum(change.portraitId, enPropNumType_portrait, true);
    player.setPropNum(change.sex, enPropNumType_sex, true);
    // Posted after the three fields are set, so that whoever redraws on it reads the new values.
    post(app::notify::kPlayerInfoChanged);
}

} // namespace profile

// The pieces of which every dialog that shows a player is made: the portrait, the level with its title, the wallet,
// the choice of portraits, and the announcement of an edit. A widget that is looked up by name and missing from the
// layout is left out without a word.
#pragma once

#include "engine/ui/ImageView.h"
#include "game/app/Notifications.h"
#include "game/tools/ui/ViewKit.h"

namespace profile {

struct Card {
    std::string userName;
    std::string nickName;
    int portraitId = 0;
    int sex = 0; ///< 0 male, 1 female
    int cityId = 0;
    std::int64_t gold = 0;
    int lottery = 0; ///< vouchers
    int phoneCards = 0;
    int level = 0;
};

/// Of the dialogs on the running scene.
inline constexpr int kDialogZ = 40;
inline constexpr int kGenderMarkTag = 149;
inline constexpr int kIconBoxTag = 1000;

/// `engine::make` for the dialogs that are built by `initWithInfo`.
template <class Dialog, class... Args>
engine::Ref<Dialog> makeWithInfo(const Args&... args)
{
    engine::Ref<Dialog> dialog = engine::makeRef<Dialog>();
    return dialog->initWithInfo(args...) ? dialog : nullptr;
}

/// Loads a layout and adds it to the dialog, centred on the screen.
engine::Panel* addRoot(engine::Node& dialog, const std::string& layout, int tag,
                       tools::Site site = tools::Site::here());

/// Runs `action` on a click, without the click sound.
engine::Button* bindNamed(const engine::Node& root, const char* name, std::function<void()> action);
void setNamedText(const engine::Node& root, const char* name, std::string_view text);

/// False, with the image as it was, when there is no such portrait.
bool showPortrait(engine::ImageView* image, int portraitId);
/// Fills "iconImg", "idText", "nickNameText" and the three amounts.
void showCard(const engine::Node& root, const Card& card);
/// Hangs the level and its title below `head`, a child of the root. False when there is no title to show.
bool addLevelAndTitle(engine::Node& root, const engine::Node* head, int level, const app::Title_info* title);

/// The ring around the chosen gender.
engine::Node* addGenderMark(engine::Node& parent, engine::Vec2 position, int zOrder);

/// Tags the ten buttons of a choice of portraits, and hands each to `prepare` with its portrait id.
void forEachIconButton(const engine::Node& choice, const std::function<void(engine::Button&, int)>& prepare);

/// Asks the server for the change, and applies it here without waiting for the answer.
void announceChange(const hall::S_ModifyUserInfo& change);

} // namespace profile

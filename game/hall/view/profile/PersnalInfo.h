// The lobby's full editor of the player's own profile: nickname, portrait, gender and home, with the way to the
// password and e-mail forms. The changes take effect on closing. It is for the running scene to own; the lobby's own
// screens open UIUserInfoDialog instead.
#pragma once

#include "engine/scene/Layer.h"
#include "game/commonView/profile/Location.h"
#include "game/hall/view/profile/S_UserInfo.h"

#include <optional>

namespace engine {
class TextField;
}

namespace hall {

class PersnalInfo : public engine::Layer {
public:
    static constexpr int kTag = 120; ///< in the scene
    enum Tag {
        kRoot = 140,
        kNickName = 141,
        kProvinceButton = 152,
        kCityButton = 153,
        kProvincePicker = 154,
        kCityPicker = 155,
        kFirstProvince = 10000,
        kFirstCity = 20000,
    };

    /// Null for a level that has no title.
    static engine::Ref<PersnalInfo> createWithInfo(const S_UserInfo& info);
    bool initWithInfo(const S_UserInfo& info);

    /// Gives way to the phone form, which has no button here.
    void bindingPhoneItemCallBack();

private:
    void initAccountButtons();
    void initGender();
    void initLocation();

    void closeItemCallBack();
    bool isInfoChanged() const;
    void changePaswordItemCallBack();
    void bindMailCallBack();
    void giveWayTo(const engine::Ref<engine::Node>& form, const char* name, std::optional<int> tag);

    void iconBoxBtnCallBack();
    void iconBtnCallBack(int portraitId);
    void onTouchBegan(const engine::Touch& touch);

    void genderBtn1CallBack() { chooseSex(0); }
    void genderBtn2CallBack() { chooseSex(1); }
    void chooseSex(int sex);

    void selLocationBtnCallBack(Tag buttonTag);
    void provinceItemCallBack(int provinceCode);
    void cityItemCallBack(int cityCode);
    void chooseLocation(profile::Location location);
    void showLocation();

    S_UserInfo m_info;
    S_UserInfo m_initialInfo;
    profile::Location m_location;
    engine::Node* m_root = nullptr;
    engine::ImageView* m_head = nullptr;
    engine::TextField* m_nickNameBox = nullptr;
};

} // namespace hall

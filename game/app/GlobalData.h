// What the lobby and the table both need to know: the global configuration, read once at launch, and the state of
// the player who is logged in. The App holds the one instance, `app::globalData()`. Main thread only.
#pragma once

#include "game/app/ConfigRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The player's counters.
enum enPropNumType : int {
    enPropNumType_gold = 0,
    enPropNumType_phoneCard = 1,
    enPropNumType_voucher = 2,
    enPropNumType_portrait = 3,
    enPropNumType_sex = 4, ///< 0 male, 1 female
    enPropNumType_spare = 5,
    enPropNumType_max = 6,
};

/// The kinds of item and reward, as the servers and config/item.xml number them.
enum enItemsType : int {
    enItemsType_gold = 1,
    enItemsType_phoneCard = 3,
    enItemsType_trumpet = 4,
    enItemsType_lightCannon = 5,
    enItemsType_flower = 6,
    enItemsType_misfire = 7,
    enItemsType_slipper = 8,
    enItemsType_voucher = 9,
    enItemsType_autoFire = 10,
    enItemsType_lockBullet = 11,
    enItemsType_Max = 12,
};

namespace app {

struct S_MyItem {
    int id = 0;
    int count = 0;
};

class GlobalData {
public:
    /// Reads the eight configuration files. Only config/config.xml decides the result; the others just log.
    bool init();

    const std::string& getLoginName() const { return m_loginName; }
    void setLoginName(const std::string& name) { m_loginName = name; }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(const std::string& name) { m_nickName = name; }
    const std::string& getPassword() const { return m_password; }
    void setPassword(const std::string& password) { m_password = password; }
    const std::string& getSessionKey() const { return m_sessionKey; }
    void setSessionKey(const std::string& key) { m_sessionKey = key; }

    /// With `notify`, a change posts "event_changePropNumberValue". Adding never takes a counter below 0.
    std::int64_t getPropNum(enPropNumType type) const;
    void setPropNum(std::int64_t value, enPropNumType type, bool notify);
    void addPropNum(std::int64_t delta, enPropNumType type, bool notify);

    int getItemNum(int id) const;
    void setItemNum(int id, int count);
    void addItemNum(int id, int amount);
    /// Forgets the items of the player who was logged in before.
    void clearItems() { m_myItems.clear(); }

    /// Null, or the empty text, for what is not configured.
    const S_Items_Info* getItemInfo(int type) const;
    const Title_info* getTitleInfo(int level) const;
    const S_Icon_Info* getIconInfo(std::int64_t portraitId) const;
    std::string getErrorText(int id) const;

    /// The full path of the local database.
    std::string databasePath() const;

    /// Voice-only mode silences music and effects; leaving it posts "OpenVoice".
    void setOnlyUseVoice(bool on);
    bool isOnlyUseVoice() const { return m_onlyUseVoice; }
    /// Whether music and effects may play now.
    bool isAudible() const { return !m_soundOff && !m_onlyUseVoice; }

    bool m_soundOff = false;
    int m_musicVolume = 100; ///< percent
    bool m_inGame = false;   ///< a table is open

    S_Global_Config_Info m_globalConfig;
    std::vector<S_Help_Property> m_helpProperties;
    std::vector<S_Help_Fishes> m_helpFishes;
    S_Help_About m_helpAbout;
    shopmallConfig m_shopmallConfig;
    bool m_storePricesKnown = false; ///< the `param` of the shop's packs holds the store's prices
    globalStringConfig m_stringConfig;
    std::vector<S_Items_Info> m_itemsInfo;
    std::map<int, std::string> m_errorTexts;
    std::vector<S_Icon_Info> m_icons;
    std::vector<S_ProvinceCode_Info> m_provinces;
    std::vector<Title_info> m_titles;

private:
    // Each is true when its whole file was read, and keeps what it read before a fault.
    bool readItemInfo();
    bool readErrorInfo();
    bool readHelpConfig();
    bool readShopmallConfig();
    bool readGlobalStringConfig();
    bool readLocationConfig();
    bool readTitleConfig();
    bool readGlobalXmlConfig();

    std::string m_loginName;
    std::string m_nickName;
    std::string m_password; ///< in memory only: never logged or stored
    std::string m_sessionKey;
    std::vector<S_MyItem> m_myItems;
    bool m_onlyUseVoice = false;
    std::array<std::int64_t, enPropNumType_max> m_propNums{};
};

} // namespace app

// The records of the global configuration files. A field is named after the attribute or element that fills it, and
// every list keeps the order of its file.
#pragma once

#include <string>
#include <vector>

namespace app {

/// The "server" element of config/config.xml.
struct S_Global_Config_Info {
    std::vector<std::string> ip; ///< login servers
    std::vector<std::string> bakip;
    std::vector<std::string> serviceIp; ///< customer-service servers
    int loginPort = 0;
    int defaultServerId = 0; ///< of the lobby session, when no list of login servers arrived
    int pingDataTime = 0;    ///< keep-alive interval, seconds
    int timeOutTime = 0;     ///< keep-alive time-out, seconds
    int lobbyType = 0;
    int ClientType = 0;
    std::string version;
    std::string prefix;
    std::string udpServerIp; ///< where the list of login servers is asked for
    int udpServerPort = 0;
    std::string udpLocalIp;
    int udpLocalPort = 0;
    std::string dbname;
    std::string defaultPassword; ///< of an account made for the device; never logged
    std::string windowsMachineCode;
    int customerPort = 0;
    std::string customerKey; ///< never logged
    std::string findPasswordUrl;
};

/// A portrait. A player's portrait id is the position in the list, not `icon_id`.
struct S_Icon_Info {
    int icon_id = 0;
    std::string icon_path;
};

/// An item of config/item.xml.
struct S_Items_Info {
    int type = 0;
    std::string name;
    std::string desc;
    std::string icon;
    std::string icon_text; ///< a picture of the name; may be empty
};

struct S_Help_Property {
    std::string name;
    std::string icon;
    std::string txt;
};

struct S_Help_Fishes {
    std::string name;
    std::string icon;
    int mul = 0;
};

struct S_Help_About {
    std::string slogan;
    std::string tips;
    std::string pcURL;
    std::string phoneURL;
    std::string copyRight;
    std::string help;
};

/// A pack of gold. `id` is also the store's product id, and `param` the store's price once it is known.
struct _coinConfig {
    int id = 0;
    std::string name;
    std::string icon;
    std::string desc;
    std::string param;
};

/// A pack of items, with `id` and `param` as for gold.
struct _toolsConfig {
    int id = 0;
    int typeId = 0; ///< the attribute "typeid": the item type
    std::string name;
    std::string icon;
    std::string desc;
    std::string param;
};

/// A phone card that winnings can be exchanged for.
struct _exchangeConfig {
    int id = 0;
    std::string name;
    std::string icon;
    std::string desc;
};

/// Goods are described just as phone cards are.
using _exchangeReadItemConfig = _exchangeConfig;

/// config/shopmall.xml.
struct shopmallConfig {
    std::vector<_coinConfig> coin;
    std::vector<_toolsConfig> tools;
    std::vector<_exchangeConfig> exchangePhoneCard;
    std::vector<_exchangeReadItemConfig> exchangeRealItem;
    std::string rmbflag;      ///< the currency sign
    std::string phonecardnum; ///< the unit after a phone card's price
    std::string cointext;
    std::string buy;
    std::string phoneCardBuGou; ///< too few phone cards
    std::string valueNotNull;
    std::string twoPhoneNumberNotSame;
    std::string exchangeSuccess;
    std::string exchangeNum;      ///< the unit after the price of goods
    std::string exchangeNumBuGou; ///< too few vouchers
    std::string ge;               ///< the unit after a number of items
};

/// config/string.xml. Those with placeholders go through `tools::formatText`.
struct globalStringConfig {
    std::string buycoinsuccess; ///< gold
    std::string buyitemsuccess; ///< item name, amount
    std::string buyfailed;
    std::string freeGetDialogContext1;
    std::string freeGetDialogContext2;
    std::string freeGetDialogContext3;
    std::string freeGetDialogContext4; ///< one number
    std::string freeGetDialogContext5;
    std::string freeGetDialogContext6;
    std::string freeGetOk;
    std::string coin;
    std::string wan; ///< the unit for ten thousand
    std::string findPassword;
    std::string onlineService;
    std::string level;
    std::string systemGift;
    std::string coinsGift; ///< gold
    std::string goodsGift; ///< item name, amount
};

struct S_CityCode_Info {
    int citycode = 0;
    std::string cityname;
};

/// A province of config/cityConfig.xml.
struct S_ProvinceCode_Info {
    int code = 0;
    std::string name;
    std::vector<S_CityCode_Info> cities;
};

/// A title of config/title.xml, held from level `minLv` to level `maxLv`.
struct Title_info {
    int minLv = 0;
    int maxLv = 0;
    std::string title;
    std::string bg;
    std::string icon;
};

} // namespace app

// GlobalData: reading the eight configuration files.
#include "game/app/GlobalData.h"

#include "game/tools/BaseFunc.h"
#include "game/tools/Xml.h"

namespace app {

using tools::XmlElement;
using tools::XmlFile;

namespace {

// Works for any record with id, name, icon and desc declared in this order, as designated
// initializers demand. Other fields keep their defaults: for _toolsConfig, typeId stays 0 until
// readShopmallConfig fills it.
template <typename Entry>
Entry readShopEntry(XmlElement element)
{
    return {.id = element.intAttribute("id"),
            .name = element.attribute("name"),
            .icon = element.attribute("icon"),
            .desc = element.attribute("desc")};
}

// For the records that also have a `param`. Phone cards and goods have none, so they use
// readShopEntry directly.
template <typename Pack>
Pack readShopPack(XmlElement element)
{
    Pack pack = readShopEntry<Pack>(element);
    pack.param = element.attribute("param");
    return pack;
}

} // namespace

// Runs every reader even when an earlier one fails, and drops the results of all but the last. The
// readers append to their lists without clearing them, so a second call would repeat the entries.
bool GlobalData::init()
{
    readItemInfo();
    readErrorInfo();
    readHelpConfig();
    readShopmallConfig();
    readGlobalStringConfig();
    readLocationConfig();
    readTitleConfig();
    return readGlobalXmlConfig();
}

bool GlobalData::readItemInfo()
{
    const XmlFile file("config/item.xml", "ItemData");
    // The loop needs no test of the file beforehand; the conversion at the end reports whether it
    // was loaded.
    for (const XmlElement item : file.root().list("item")) {
        S_Items_Info info{.name = item.attribute("name"),
                          .desc = item.attribute("desc"),
                          .icon = item.attribute("icon"),
                          .icon_text = item.attribute("icon_text")};
        // An item without a usable type ends the reading here, before it is stored. The items
        // ahead of it stay, and getItemInfo finds nothing for those behind it.
        if (!item.require("type", info.type))
            return false;
        m_itemsInfo.push_back(std::move(info));
    }
    return static_cast<bool>(file);
}

bool GlobalData::readErrorInfo()
{
    const XmlFile file("config/error.xml", "config");
    for (const XmlElement error : file.root().list("error")) {
        int id = 0;
        if (!error.require("id", id))
            return false;
        // Assignment through the map means that the last of several errors with the same id
        // supplies the text.
        m_errorTexts[id] = error.text();
    }
    return static_cast<bool>(file);
}

// Reads in three stages: properties, fishes, then single texts. A fault in one stage skips the
// later ones, so a missing "property" section also leaves the fishes and the about texts empty.
bool GlobalData::readHelpConfig()
{
    const XmlFile file("module/help/config.xml", "helpconfig");
    if (!file)
        return false;

    const XmlElement properties = file.root().child("property");
    CHECK_PTR_AS("Ele", properties, false);
    for (const XmlElement type : properties.list("type"))
        m_helpProperties.push_back({type.attribute("name"), type.attribute("icon"), type.attribute("txt")});

    const XmlElement fishes = file.root().child("fishes");
    CHECK_PTR_AS("Ele", fishes, false);
    for (const XmlElement type : fishes.list("type")) {
        // Fills name and icon by position and leaves `mul` at 0 for the required read that
        // follows.
        S_Help_Fishes fish{type.attribute("name"), type.attribute("icon")};
        if (!type.require("mul", fish.mul))
            return false;
        m_helpFishes.push_back(std::move(fish));
    }

    // Each pair ties a name in the file to the field that receives its text. A failure here makes
    // the method return false, but both lists filled above remain.
    return file.root().requireTexts({
        {"slogan", m_helpAbout.slogan},
        {"tips", m_helpAbout.tips},
        {"pcURL", m_helpAbout.pcURL},
        {"phoneURL", m_helpAbout.phoneURL},
        {"copyRight", m_helpAbout.copyRight},
        {"help", m_helpAbout.help},
    });
}

bool GlobalData::readShopmallConfig()
{
    const XmlFile file("config/shopmall.xml", "config");
    if (!file)
        return false;
    shopmallConfig& shop = m_shopmallConfig;

    // Each later section is searched for from the one before it, so the file must hold them in the
    // order coin, tools, exchangePhoneCard, exchangeRealItem. If "tools" stood ahead of "coin", it
    // would not be found, and the reading would end with just the gold packs loaded.
    XmlElement section = file.root().child("coin");
    CHECK_PTR_AS("Ele", section, false);
    for (const XmlElement type : section.list("type"))
        shop.coin.push_back(readShopPack<_coinConfig>(type));

    section = section.nextSibling("tools");
    CHECK_PTR_AS("Ele", section, false);
    // emplace_back returns the stored pack, so the item type can be set in place. The shared
    // helper cannot do it, because gold packs have no such field.
    for (const XmlElement type : section.list("type"))
        shop.tools.emplace_back(readShopPack<_toolsConfig>(type)).typeId = type.intAttribute("typeid");

    section = section.nextSibling("exchangePhoneCard");
    CHECK_PTR_AS("Ele", section, false);
    for (const XmlElement type : section.list("type"))
        shop.exchangePhoneCard.push_back(readShopEntry<_exchangeConfig>(type));

    section = section.nextSibling("exchangeRealItem");
    CHECK_PTR_AS("Ele", section, false);
    for (const XmlElement type : section.list("type"))
        shop.exchangeRealItem.push_back(readShopEntry<_exchangeReadItemConfig>(type));

    // Reached after all four sections were found, so a missing section leaves these texts empty
    // too.
    return file.root().requireTexts({
        {"rmbflag", shop.rmbflag},
        {"cointext", shop.cointext},
        {"phonecardnum", shop.phonecardnum},
        {"buy", shop.buy},
        {"phoneCardBuGou", shop.phoneCardBuGou},
        {"valueNotNull", shop.valueNotNull},
        {"twoPhoneNumberNotSame", shop.twoPhoneNumberNotSame},
        {"exchangeSuccess", shop.exchangeSuccess},
        {"exchangeNum", shop.exchangeNum},
        {"exchangeNumBuGou", shop.exchangeNumBuGou},
        {"ge", shop.ge},
    });
}

bool GlobalData::readGlobalStringConfig()
{
    const XmlFile file("config/string.xml", "config");
    if (!file)
        return false;
    // A text that cannot be read makes the result false, but init() ignores that and the launch
    // goes on.
    globalStringConfig& texts = m_stringConfig;
    return file.root().requireTexts({
        {"buycoinsuccess", texts.buycoinsuccess},
        {"buyitemsuccess", texts.buyitemsuccess},
        {"buyfailed", texts.buyfailed},
        {"freeGetDialogContext1", texts.freeGetDialogContext1},
        {"freeGetDialogContext2", texts.freeGetDialogContext2},
        {"freeGetDialogContext3", texts.freeGetDialogContext3},
        {"freeGetDialogContext4", texts.freeGetDialogContext4},
        {"freeGetDialogContext5", texts.freeGetDialogContext5},
        {"freeGetDialogContext6", texts.freeGetDialogContext6},
        {"freeGetOk", texts.freeGetOk},
        {"coin", texts.coin},
        {"wan", texts.wan},
        {"findPassword", texts.findPassword},
        {"onlineService", texts.onlineService},
        {"level", texts.level},
        {"systemGift", texts.systemGift},
        {"coinsGift", texts.coinsGift},
        {"goodsGift", texts.goodsGift},
    });
}

// Reads a two-level list. Each province is assembled in a local record with its cities and joins
// m_provinces when it is complete.
bool GlobalData::readLocationConfig()
{
    const XmlFile file("config/cityConfig.xml", "locationConfig");
    for (const XmlElement element : file.root().list("province")) {
        S_ProvinceCode_Info province{.name = element.attribute("name")};
        if (!element.require("code", province.code))
            return false;
        for (const XmlElement cityElement : element.list("city")) {
            S_CityCode_Info city{.cityname = cityElement.attribute("cityname")};
            // A bad city discards its whole province and ends the reading. If the second city of
            // the third province has no usable code, m_provinces ends up with the first two
            // provinces and nothing of the third.
            if (!cityElement.require("citycode", city.citycode))
                return false;
            province.cities.push_back(std::move(city));
        }
        m_provinces.push_back(std::move(province));
    }
    return static_cast<bool>(file);
}

bool GlobalData::readTitleConfig()
{
    const XmlFile file("config/title.xml", "config");
    if (!file)
        return false;
    const XmlElement titles = file.root().child("fishTitle");
    CHECK_PTR_AS("Ele", titles, false);
    for (const XmlElement item : titles.list("item")) {
        // The values follow the declaration order of Title_info. Levels are read without
        // `require`, so no single item can end the loop. The order of the items matters, because
        // getTitleInfo returns the first range that contains the level.
        m_titles.push_back({item.intAttribute("minLv"), item.intAttribute("maxLv"), item.attribute("title"),
                            item.attribute("bg"), item.attribute("icon")});
    }
    return true;
}

// Decides the result of init(). Fields are filled one after another, so a false result can leave
// the earlier ones set and the later ones at their defaults. A new required attribute placed near
// the top would therefore keep more fields from being filled when it is absent.
bool GlobalData::readGlobalXmlConfig()
{
    const XmlFile file("config/config.xml", "config");
    if (!file)
        return false;
    const XmlElement server = file.root().child("server");
    CHECK_PTR_AS("Ele", server, false);
    S_Global_Config_Info& config = m_globalConfig;

    LOG_INFO("server info:%s", server.attribute("ip").c_str());
    CHECK_PTR_AS("attrIp", server.hasAttribute("ip"), false);
    // The attribute is a comma-separated list: "a,b" stands for two servers. Its presence is
    // checked first, so that a missing attribute is reported as a fault and not taken for an empty
    // list.
    tools::My_SplitString(server.attribute("ip"), ',', config.ip);
    CHECK_PTR_AS("attrBakIp", server.hasAttribute("bakip"), false);
    tools::My_SplitString(server.attribute("bakip"), ',', config.bakip);
    CHECK_PTR_AS("attrServiceIp", server.hasAttribute("serviceIp"), false);
    tools::My_SplitString(server.attribute("serviceIp"), ',', config.serviceIp);

    // The chain stops at the first failure: without pingDataTime, loginPort and defaultServerId
    // are set, while timeOutTime, lobbyType and ClientType stay 0.
    if (!server.require("loginPort", config.loginPort) || !server.require("defaultServerId", config.defaultServerId) ||
        !server.require("pingDataTime", config.pingDataTime) || !server.require("timeOutTime", config.timeOutTime) ||
        !server.require("lobbyType", config.lobbyType) || !server.require("ClientType", config.ClientType))
        return false;

    CHECK_PTR_AS("attrVersion", server.hasAttribute("version"), false);
    config.version = server.attribute("version");
    // Unlike the version, the prefix and the UDP address are read without a check, so their
    // absence does not fail the launch configuration.
    config.prefix = server.attribute("prefix");
    config.udpServerIp = server.attribute("udpServerIp");
    if (!server.require("udpServerPort", config.udpServerPort))
        return false;
    config.udpLocalIp = server.attribute("udpLocalIp");
    if (!server.require("udpLocalPort", config.udpLocalPort))
        return false;
    config.dbname = server.attribute("dbname");
    config.defaultPassword = server.attribute("defaultPassword");
    config.windowsMachineCode = server.attribute("windowsMachineCode");
    if (!server.require("customerPort", config.customerPort))
        return false;
    config.customerKey = server.attribute("customerKey");
    config.findPasswordUrl = server.attribute("findPasswordUrl");

    // Icons come last but still count: without this section the method returns false, although all
    // server settings are already in place.
    const XmlElement icons = file.root().child("icons");
    CHECK_PTR_AS("Ele", icons, false);
    for (const XmlElement type : icons.list("type")) {
        S_Icon_Info icon{.icon_path = type.attribute("icon_path")};
        // The number is required even though getIconInfo goes by position. Ending at a bad icon,
        // instead of skipping it, keeps the stored ones at their proper positions; a skip would
        // shift every portrait id behind it.
        if (!type.require("icon_id", icon.icon_id))
            return false;
        m_icons.push_back(std::move(icon));
    }
    return true;
}

} // namespace app

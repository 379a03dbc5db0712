/*
 * Reads the shop's packs and exchange prizes from the package's config/shopmall.xml into a
 * Catalogue. A file that cannot be read throws, while a missing section just gives an empty list,
 * because childrenOf accepts null. The element pointers belong to the XML document, so they are
 * used only while load runs.
 */
#include "server/Catalogue.h"

#include <tinyxml2.h>

#include <stdexcept>

namespace server {
namespace {

using tinyxml2::XMLElement;

std::vector<const XMLElement*> childrenOf(const XMLElement* parent)
{
    std::vector<const XMLElement*> children;
    for (auto* child = parent ? parent->FirstChildElement() : nullptr; child; child = child->NextSiblingElement())
        children.push_back(child);
    return children;
}

Gift readGift(const XMLElement& element)
{
    // A missing or malformed type counts as gold, and such a number as 0. The type is cast without
    // a range check.
    return {static_cast<goods::Type>(element.UnsignedAttribute("typeid", goods::Gold)),
            element.UnsignedAttribute("num")};
}

Pack readPack(const XMLElement& entry)
{
    // The entry's own attributes describe what is sold, and its child elements, whatever their
    // tags, are the gifts: num 1000 with one child of num 50 makes a pack of 1000 with one gift of
    // 50.
    Pack pack{entry.UnsignedAttribute("id"),
              readGift(entry),
              entry.FloatAttribute("price"),
              entry.UnsignedAttribute("flag"),
              {}};
    for (const XMLElement* gift : childrenOf(&entry))
        pack.gifts.push_back(readGift(*gift));
    return pack;
}

std::vector<Prize> readPrizes(const XMLElement* section)
{
    std::vector<Prize> prizes;
    for (const XMLElement* entry : childrenOf(section)) {
        const char* name = entry->Attribute("name");
        // Attribute() returns null when there is no name, and a std::string must not be built from
        // null.
        prizes.push_back({entry->UnsignedAttribute("id"), entry->UnsignedAttribute("cost"),
                          entry->UnsignedAttribute("credit"), name ? name : ""});
    }
    return prizes;
}

} // namespace

Catalogue Catalogue::load(const std::filesystem::path& packageFolder)
{
    const std::string file = packageFolder / "config/shopmall.xml";
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw std::runtime_error("cannot read " + file + ": " + document.ErrorName());
    const XMLElement& root = *document.RootElement();

    Catalogue catalogue;
    // Coin packs come before tools, each section in file order.
    for (const char* section : {"coin", "tools"})
        for (const XMLElement* entry : childrenOf(root.FirstChildElement(section)))
            catalogue.packs.push_back(readPack(*entry));
    catalogue.phoneCredits = readPrizes(root.FirstChildElement("exchangePhoneCard"));
    catalogue.goods = readPrizes(root.FirstChildElement("exchangeRealItem"));
    return catalogue;
}

} // namespace server

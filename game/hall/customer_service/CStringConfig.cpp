/*
 * Fills the window's texts from the entries of an XML list, matched by position alone.
 */
#include "game/hall/customer_service/CStringConfig.h"

#include "game/tools/Xml.h"

#include <algorithm>

bool CStringConfig::OnParseXML()
{
    constexpr const char* kAnyRoot = nullptr;
    const tools::XmlFile file("hall/customer/string.xml", kAnyRoot);
    const std::vector<tools::XmlElement> entries = file.root().list("i");
    // Surplus entries are ignored; a text without an entry stays empty.
    for (std::size_t i = 0; i < std::min(entries.size(), m_texts.size()); ++i)
        m_texts[i] = entries[i].attribute("s");
    return static_cast<bool>(file);
}

/*
 * Wraps tinyxml2 so that a missing element, attribute or text becomes an empty or fallback value
 * instead of a null pointer. Optional reads go through queryOr and required ones through checked,
 * which logs under the caller's site. XmlFile and parseXml fill a document and hand out its root;
 * elements are plain pointers into that document and must not outlive it.
 */
#include "game/tools/Xml.h"

#include "engine/base/Files.h"

#include <tinyxml2.h>

namespace tools {

namespace {

constexpr char kXmlCheck[] = "err == XML_SUCCESS";

std::string orEmpty(const char* text)
{
    return text ? text : "";
}

// On failure `value` keeps what it held, because tinyxml2 writes only on success. queryOr and the
// `require` methods rely on this.
template <typename T>
bool query(const tinyxml2::XMLElement* element, const char* name, T& value)
{
    return element && element->QueryAttribute(name, &value) == tinyxml2::XML_SUCCESS;
}

template <typename T>
T queryOr(const tinyxml2::XMLElement* element, const char* name, T fallback)
{
    // The result can be ignored: `fallback` is overwritten only when the attribute is there and of
    // the right type.
    query(element, name, fallback);
    return fallback;
}

bool checked(bool succeeded, Site site)
{
    if (!succeeded)
        logFalse(kXmlCheck, site);
    return succeeded;
}

} // namespace

XmlElement XmlElement::child(const char* name) const
{
    return m_element ? m_element->FirstChildElement(name) : nullptr;
}

XmlElement XmlElement::nextSibling(const char* name) const
{
    return m_element ? m_element->NextSiblingElement(name) : nullptr;
}

std::vector<XmlElement> XmlElement::list(const char* name) const
{
    std::vector<XmlElement> elements;
    // Only the first step goes by name, since a null name matches every sibling. For children a,
    // b, c, `list("b")` gives b and c.
    for (XmlElement element = child(name); element; element = element.nextSibling(nullptr))
        elements.push_back(element);
    return elements;
}

std::string XmlElement::text() const
{
    return orEmpty(m_element ? m_element->GetText() : nullptr);
}

int XmlElement::intText(int fallback) const
{
    return m_element ? m_element->IntText(fallback) : fallback;
}

bool XmlElement::hasAttribute(const char* name) const
{
    return m_element && m_element->FindAttribute(name);
}

std::string XmlElement::attribute(const char* name) const
{
    // A missing attribute and an empty one both give ""; hasAttribute tells them apart.
    return orEmpty(m_element ? m_element->Attribute(name) : nullptr);
}

int XmlElement::intAttribute(const char* name, int fallback) const
{
    return queryOr(m_element, name, fallback);
}

float XmlElement::floatAttribute(const char* name, float fallback) const
{
    return queryOr(m_element, name, fallback);
}

bool XmlElement::boolAttribute(const char* name, bool fallback) const
{
    return queryOr(m_element, name, fallback);
}

bool XmlElement::require(const char* name, int& value, Site site) const
{
    return checked(query(m_element, name, value), site);
}

bool XmlElement::require(const char* name, std::int64_t& value, Site site) const
{
    return checked(query(m_element, name, value), site);
}

bool XmlElement::require(const char* name, float& value, Site site) const
{
    return checked(query(m_element, name, value), site);
}

bool XmlElement::require(const char* name, bool& value, Site site) const
{
    return checked(query(m_element, name, value), site);
}

bool XmlElement::requireTexts(std::initializer_list<XmlTextSlot> slots, Site site) const
{
    for (const XmlTextSlot& slot : slots) {
        const XmlElement element = child(slot.name);
        // Slots before the missing element are already filled and stay so.
        if (!element) {
            logNull("Ele", site);
            LOG_ERROR("no element <%s>", slot.name);
            return false;
        }
        slot.text = element.text();
    }
    return true;
}

XmlFile::XmlFile(const std::string& path, const char* rootName, Site site)
    : m_document(std::make_unique<tinyxml2::XMLDocument>())
{
    const std::optional<std::string> text = engine::files::read(path);
    // A missing file is parsed as empty text, which tinyxml2 rejects, so it takes the same failure
    // path as a malformed one.
    m_root = parseXml(*m_document, text.value_or(""), rootName, site);
    // The parser's own message helps only when there was a file to parse.
    if (text && m_document->Error())
        LOG_ERROR("%s: %s", path.c_str(), m_document->ErrorStr());
}

// Defined here because the unique_ptr needs the complete XMLDocument type, which the header only
// declares.
XmlFile::~XmlFile() = default;

XmlElement parseXml(tinyxml2::XMLDocument& document, std::string_view text, const char* rootName, Site site)
{
    // Parse needs terminated text, which a string_view need not be. The document keeps its own
    // copy, so the temporary may go.
    if (!checked(document.Parse(std::string(text).c_str()) == tinyxml2::XML_SUCCESS, site))
        return {};
    const XmlElement root = document.FirstChildElement(rootName);
    if (!root)
        logNull("rootEle", site);
    return root;
}

} // namespace tools

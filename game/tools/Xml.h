// Reading XML: a file of the app package, and a view of one element that is safe to use even when the element is
// missing (it then has no attributes, text or children). What is required is checked and logged under the caller's
// name, so a reader is little more than a list of its fields:
//
//     const XmlFile file("config/item.xml", "ItemData");
//     if (!file)
//         return false;
//     for (const XmlElement item : file.root().list("item")) {
//         S_Items_Info info{.name = item.attribute("name")};
//         if (!item.require("type", info.type))
//             return false;
#pragma once

#include "game/tools/Check.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace tools {

/// One row of a table of texts: the name of an element, and where its text goes.
struct XmlTextSlot {
    const char* name;
    std::string& text;
};

/// Valid as long as its document is.
class XmlElement {
public:
    XmlElement(const tinyxml2::XMLElement* element = nullptr) : m_element(element) {}

    explicit operator bool() const { return m_element != nullptr; }

    XmlElement child(const char* name) const;
    XmlElement nextSibling(const char* name) const;
    /// The first child called `name` and every element after it, whatever those are called.
    std::vector<XmlElement> list(const char* name) const;

    std::string text() const;
    int intText(int fallback = 0) const;

    bool hasAttribute(const char* name) const;
    std::string attribute(const char* name) const;
    /// The fallback stands in for an attribute that is missing or not of the type.
    int intAttribute(const char* name, int fallback = 0) const;
    float floatAttribute(const char* name, float fallback = 0) const;
    bool boolAttribute(const char* name, bool fallback = false) const;

    /// Reads an attribute that must be there. If it is not, logs "err == XML_SUCCESS" and leaves `value` alone.
    bool require(const char* name, int& value, Site site = Site::here()) const;
    bool require(const char* name, std::int64_t& value, Site site = Site::here()) const;
    bool require(const char* name, float& value, Site site = Site::here()) const;
    bool require(const char* name, bool& value, Site site = Site::here()) const;

    /// Fills each slot with the text of the child of its name. Logs "Ele" and stops at the first that is missing.
    bool requireTexts(std::initializer_list<XmlTextSlot> slots, Site site = Site::here()) const;

private:
    const tinyxml2::XMLElement* m_element;
};

/// A parsed file of the app package. One that is missing or malformed logs "err == XML_SUCCESS", one without the
/// named root logs "rootEle"; both then test as false and have an empty root.
class XmlFile {
public:
    XmlFile(const std::string& path, const char* rootName, Site site = Site::here());
    ~XmlFile();

    explicit operator bool() const { return static_cast<bool>(m_root); }
    XmlElement root() const { return m_root; }

private:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    XmlElement m_root;
};

/// Parses `text` into `document` and finds its root, with the log lines of XmlFile.
XmlElement parseXml(tinyxml2::XMLDocument& document, std::string_view text, const char* rootName,
                    Site site = Site::here());

} // namespace tools

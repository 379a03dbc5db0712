#pragma once

#include "engine/scene/NineSlice.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {

/// What is wrong with a layout file. It never leaves the layout reader.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One object of a layout file, with its style already merged in. It notes which keys were read, so that a misspelt
/// one is reported and not silently ignored. A value of the wrong form throws a `LayoutError`.
class LayoutEntry {
public:
    LayoutEntry(nlohmann::json values, Size parentSize) : m_unread(std::move(values)), m_parentSize(parentSize) {}

    /// Each key can be read once.
    std::optional<nlohmann::json> take(const char* key);
    std::optional<std::string> text(const char* key);
    std::optional<float> number(const char* key);
    std::optional<int> integer(const char* key);
    std::optional<bool> flag(const char* key);
    std::optional<Color> color(const char* key);
    std::optional<Insets> insets();
    /// Two numbers, either of which may be a share of the parent's size.
    std::optional<Vec2> point(const char* key);
    std::optional<Size> size(const char* key = "size");
    /// The position of the key's value among `words`.
    std::optional<int> choice(const char* key, std::initializer_list<std::string_view> words);

    bool isList(const char* key) const { return m_unread.contains(key) && m_unread[key].is_array(); }
    void refuseUnreadKeys() const;

private:
    nlohmann::json m_unread;
    Size m_parentSize;
};

/// Makes the node of the entry's type from the keys of that type, and gives it its size.
Ref<Node> buildLayoutNode(LayoutEntry& entry);

} // namespace engine

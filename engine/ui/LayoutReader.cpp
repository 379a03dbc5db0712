#include "engine/ui/LayoutReader.h"

#include "engine/app/Director.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutEntry.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kStylesPath = "ui/styles.json";
/// Deeper than this, a style or an include must be naming itself.
constexpr int kMaxDepth = 32;

Json readObject(const std::string& path)
{
    const auto bytes = files::read(path);
    if (!bytes)
        throw LayoutError("cannot read " + path);
    Json object;
    try {
        object = Json::parse(*bytes, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw LayoutError(path + ": " + error.what()); // it may be an include or the styles
    }
    if (!object.is_object())
        throw LayoutError(path + " holds no object");
    return object;
}

const Json& findStyle(const std::string& name)
{
    // Read once for each package, since a list loads a layout for every row.
    static std::string source;
    static Json styles;
    if (const std::string path = files::fullPath(kStylesPath); path != source) {
        styles = readObject(kStylesPath);
        source = path;
    }
    const auto style = styles.find(name);
    if (style == styles.end())
        throw LayoutError("unknown style \"" + name + "\"");
    return *style;
}

/// Lays the keys of `upper` over those of `lower`; children add up.
void overlay(Json& lower, Json upper)
{
    for (auto entry = upper.begin(); entry != upper.end(); ++entry) {
        Json& value = lower[entry.key()];
        if (entry.key() == "children" && value.is_array() && entry->is_array())
            value.insert(value.end(), entry->begin(), entry->end());
        else
            value = std::move(*entry);
    }
}

/// The object with its include and its style merged in.
Json expand(Json object, int depth)
{
    if (!object.is_object())
        throw LayoutError(object.dump() + " is no object");
    if (depth > kMaxDepth)
        throw LayoutError("nested too deeply");

    Json merged = Json::object();
    if (object.contains("include"))
        overlay(merged, expand(readObject(object["include"]), depth + 1));
    if (object.contains("style"))
        overlay(merged, expand(findStyle(object["style"]), depth + 1));
    object.erase("include");
    object.erase("style");
    overlay(merged, std::move(object));
    return merged;
}

void applyCommonKeys(Node& node, LayoutEntry& entry)
{
    if (const auto tag = entry.integer("tag"))
        node.setTag(*tag);
    node.setName(entry.text("name").value_or(""));
    node.setPosition(entry.point("at").value_or(Vec2()));
    node.setAnchor(entry.point("anchor").value_or(node.anchor()));
    if (entry.isList("scale")) {
        const Vec2 scale = *entry.point("scale");
        node.setScale(scale.x, scale.y);
    } else {
        node.setScale(entry.number("scale").value_or(1));
    }
    node.setRotation(entry.number("rotation").value_or(0));
    node.setZOrder(entry.integer("z").value_or(0));
    node.setVisible(entry.flag("visible").value_or(true));
    const Color color = entry.color("color").value_or(kWhite);
    node.setColor({color.r, color.g, color.b});
    node.setOpacity(static_cast<std::uint8_t>(std::clamp(entry.integer("opacity").value_or(color.a), 0, 255)));

    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setTouchEnabled(entry.flag("touch").value_or(widget->isTouchEnabled()));
        widget->setEnabled(entry.flag("enabled").value_or(true));
    }
}

Ref<Node> build(Json expanded, Size parentSize, int depth)
{
    LayoutEntry entry(std::move(expanded), parentSize);
    const Ref<Node> node = buildLayoutNode(entry);
    applyCommonKeys(*node, entry);
    Json children = entry.take("children").value_or(Json::array());
    entry.refuseUnreadKeys();
    if (!children.is_array())
        throw LayoutError("\"children\" is no list");

    const auto* scrollView = dynamic_cast<const ScrollView*>(node.get());
    const Size room = scrollView ? scrollView->innerSize() : node->size();
    for (Json& child : children)
        node->addChild(build(expand(std::move(child), depth + 1), room, depth + 1));
    return node;
}

} // namespace

Ref<Panel> loadLayout(const std::string& path)
{
    try {
        Json root = expand(readObject(path), 0);
        if (!root.contains("size"))
            root["size"] = Json::array({"100%", "100%"});
        const Ref<Node> node = build(std::move(root), visibleSize(), 0);
        if (auto* panel = dynamic_cast<Panel*>(node.get()))
            return panel;
        throw LayoutError("the root is no panel");
    } catch (const LayoutError& error) {
        logError("broken layout %s: %s", path.c_str(), error.what());
    } catch (const Json::exception& error) {
        logError("broken layout %s: %s", path.c_str(), error.what());
    }
    return nullptr;
}

} // namespace engine

/*
 * Turns the keys and values of a plist dictionary into texts, which parseNumbers can then read as
 * floats.
 */
#include "engine/base/PropertyList.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <cmath>
#include <tinyxml2.h>

namespace engine {

std::optional<PropertyList> PropertyList::load(const std::string& path)
{
    const auto bytes = files::read(path);
    if (!bytes)
        return std::nullopt;
    tinyxml2::XMLDocument document;
    document.Parse(bytes->data(), bytes->size());
    const auto* dictionary =
        tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (!dictionary) {
        logError("broken property list: %s", path.c_str());
        return std::nullopt;
    }

    PropertyList list;
    for (const auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const auto* value = key->NextSiblingElement();
        // An element without text is skipped, so its key counts as absent and numbers() keeps the
        // defaults. Of duplicate keys the last one wins.
        if (key->GetText() && value && value->GetText())
            list.values[key->GetText()] = value->GetText();
    }
    return list;
}

std::size_t PropertyList::parseNumbers(const std::string& text, std::span<float> numbers)
{
    const char* rest = text.c_str();
    std::size_t count = 0;
    while (count < numbers.size()) {
        char* end = nullptr;
        const float number = std::strtof(rest, &end);
        // strtof skips leading blanks and leaves end at rest when no number follows: "10 20 x"
        // fills two numbers, "10, 20" only one, as the comma stops it.
        if (end == rest || !std::isfinite(number))
            break;
        numbers[count++] = number;
        rest = end;
    }
    return count;
}

} // namespace engine

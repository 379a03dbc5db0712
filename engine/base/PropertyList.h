#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// A ".plist" file of the package: one flat dictionary of texts.
struct PropertyList {
    std::map<std::string, std::string> values;

    /// A missing or broken file is logged.
    static std::optional<PropertyList> load(const std::string& path);

    /// Fills `numbers` from a text of numbers and blanks, as far as it goes. Returns how many it filled.
    static std::size_t parseNumbers(const std::string& text, std::span<float> numbers);

    /// The key's numbers; those that it lacks keep their default.
    template <std::size_t N>
    std::array<float, N> numbers(const std::string& key, std::array<float, N> defaults) const
    {
        if (const auto found = values.find(key); found != values.end())
            parseNumbers(found->second, defaults);
        return defaults;
    }
};

} // namespace engine

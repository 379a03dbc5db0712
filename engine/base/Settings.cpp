/*
 * Keeps a map of text values in memory and rewrites its whole JSON file after a change. Numbers
 * and booleans pass through the string getter and setter, so strings are all that is stored.
 * `open` has to come before changes that should last, because without a path `save` writes
 * nothing.
 */
#include "engine/base/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace engine {

Settings& settings()
{
    return immortal<Settings>();
}

void Settings::open(std::string path)
{
    m_path = std::move(path);
    m_values.clear();
    if (!files::exists(m_path))
        return;
    try {
        // A failed read becomes empty text, which does not parse, so it ends in the same handler
        // as broken JSON.
        nlohmann::json::parse(files::read(m_path).value_or("")).get_to(m_values);
    } catch (const nlohmann::json::exception&) {
        files::setAside(m_path);
    }
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

int Settings::getInt(const std::string& key, int fallback) const
{
    const std::string text = getString(key);
    // Text without a leading number, or one too large for an int, leaves `fallback` as it was;
    // "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const
{
    return getString(key, fallback ? "true" : "false") == "true";
}

void Settings::setString(const std::string& key, const std::string& value)
{
    // An unchanged value costs no file write.
    if (const auto found = m_values.find(key); found != m_values.end() && found->second == value)
        return;
    m_values[key] = value;
    save();
}

void Settings::setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void Settings::setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

void Settings::remove(const std::string& key)
{
    if (m_values.erase(key) > 0)
        save();
}

void Settings::save() const
{
    if (m_path.empty())
        return;
    const nlohmann::json document = m_values;
    // Without `replace`, a value with invalid UTF-8 would make `dump` throw.
    files::writeAtomically(m_path, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace engine

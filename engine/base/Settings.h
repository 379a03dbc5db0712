#pragma once

#include <map>
#include <string>

namespace engine {

/// The persistent key-value store, one for the process. Every change is written through to its file; when that
/// fails, the value still holds until the game ends.
class Settings {
public:
    /// Reads the store from `path`. A file that cannot be understood is set aside as "<path>.broken".
    void open(std::string path);

    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void remove(const std::string& key);

private:
    void save() const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
};

Settings& settings();

} // namespace engine

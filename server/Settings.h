// Where the server lives and what it must agree on with the client. Both read the same config/config.xml.
#pragma once

#include "server/Catalogue.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

// A port of 0 stands for any free one; Server::ports tells which were taken.
struct Ports {
    std::uint16_t directory = 0; // udpServerPort
    std::uint16_t login = 0;     // loginPort
    std::uint16_t service = 0;   // customerPort
};

struct Settings {
    std::filesystem::path packageFolder;
    std::filesystem::path dataFolder;
    Ports ports;
    std::uint32_t serverId = 0;
    std::string version;
    std::string defaultPassword; // of the accounts made for devices
    Catalogue catalogue;

    // Throws std::runtime_error, naming the file, when the package's configuration is missing or incomplete.
    static Settings load(const std::filesystem::path& packageFolder, const std::filesystem::path& dataFolder);
};

} // namespace server

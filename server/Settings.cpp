/*
 * Builds the settings from the attributes of one element in the package's configuration, plus the
 * catalogue of the same package. An unreadable file, a missing element or a bad port throws,
 * whereas a missing text becomes an empty string and a missing server id 0.
 */
#include "server/Settings.h"

#include <tinyxml2.h>

#include <stdexcept>

namespace server {

Settings Settings::load(const std::filesystem::path& packageFolder, const std::filesystem::path& dataFolder)
{
    const std::string file = packageFolder / "config/config.xml";
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error("cannot read " + file + ": " + document.ErrorName());
    // The handle passes a null along the chain, so one check covers both elements.
    const auto* element =
        tinyxml2::XMLConstHandle(document).FirstChildElement("config").FirstChildElement("server").ToElement();
    if (!element)
        throw std::runtime_error(file + " has no <server> element");

    const auto text = [&](const char* name) {
        const char* value = element->Attribute(name);
        return std::string(value ? value : "");
    };
    const auto port = [&](const char* name) {
        // The default of -1 sends a missing or non-numeric attribute into the range check below.
        // Values from 0 to 65535 pass.
        const int value = element->IntAttribute(name, -1);
        if (value < 0 || value > UINT16_MAX)
            throw std::runtime_error(file + " has no valid " + name);
        return static_cast<std::uint16_t>(value);
    };
    return {.packageFolder = packageFolder,
            .dataFolder = dataFolder,
            .ports = {port("udpServerPort"), port("loginPort"), port("customerPort")},
            .serverId = element->UnsignedAttribute("defaultServerId"),
            .version = text("version"),
            .defaultPassword = text("defaultPassword"),
            .catalogue = Catalogue::load(packageFolder)};
}

} // namespace server

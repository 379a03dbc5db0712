/*
 * Edits the "server" element of the mirrored config file. Each call loads the file, sets one
 * attribute and writes the whole document back, so earlier changes stay and setServerPorts makes
 * three such rounds.
 */
#include "tests/e2e/harness/PackageConfig.h"

#include <stdexcept>
#include <tinyxml2.h>

namespace e2e {

void setServerAttribute(const test::TempFolder& package, const std::string& attribute, const std::string& value)
{
    constexpr char kConfigFile[] = "config/config.xml";
    tinyxml2::XMLDocument config;
    if (config.LoadFile((package / kConfigFile).c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error(config.ErrorStr());
    config.RootElement()->FirstChildElement("server")->SetAttribute(attribute.c_str(), value.c_str());
    tinyxml2::XMLPrinter text;
    config.Print(&text);
    package.write(kConfigFile, text.CStr());
}

void setServerPorts(const test::TempFolder& package, const server::Ports& ports)
{
    // The names differ on the two sides: directory goes into udpServerPort, and service into
    // customerPort.
    setServerAttribute(package, "udpServerPort", std::to_string(ports.directory));
    setServerAttribute(package, "loginPort", std::to_string(ports.login));
    setServerAttribute(package, "customerPort", std::to_string(ports.service));
}

} // namespace e2e

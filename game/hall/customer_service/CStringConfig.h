// The four texts of the customer-service chat, read from hall/customer/string.xml when the window that owns them opens.
#pragma once

#include <array>
#include <string>

class CStringConfig {
public:
    /// In the order of the file. A sender is known by the marker in its name, which then also becomes the title.
    enum Text { kSystemMarker, kAgentMarker, kNoEcho, kLeaveQuestion, kTextCount };

    CStringConfig() { OnParseXML(); }
    bool OnParseXML();

    const std::string& operator[](Text text) const { return m_texts[text]; }

private:
    std::array<std::string, kTextCount> m_texts;
};

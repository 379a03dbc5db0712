/*
 * Turns the attributes of a received body into calls on the chat window, after stripping a chat
 * line of its final newline and mark-up.
 */
#include "game/hall/customer_service/ParseCustomer.h"

#include "game/hall/customer_service/CCustomerService.h"

#include <tinyxml2.h>

void ParseCustomerMsg::Parse(tools::XmlElement body)
{
    std::string content = body.attribute("d");
    // Removes a single newline, such as the one SendMsg appends.
    if (content.ends_with('\n'))
        content.pop_back();
    m_window.ShowMsg(body.attribute("a"), body.attribute("b"), body.attribute("c"), ParseMsg(content));
}

// Plain text that is not XML comes back unchanged, as does XML without text at the expected path.
std::string ParseCustomerMsg::ParseMsg(const std::string& content)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(content.c_str()) != tinyxml2::XML_SUCCESS)
        return content;
    const std::string text =
        tools::XmlElement(document.FirstChildElement("TEXTFORMAT")).child("P").child("FONT").text();
    return text.empty() ? content : text;
}

void ParseAnswerLeaveRoom::Parse(tools::XmlElement body)
{
    m_window.OnLeaveRoom(body.boolAttribute("a"));
}

void ParseKick::Parse(tools::XmlElement body)
{
    m_window.ShowMsg(body.attribute("a"));
    m_window.OnTalkEnd();
}

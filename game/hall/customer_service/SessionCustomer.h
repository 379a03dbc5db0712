// The customer-service chat's session on the XML channel, owned by the chat window. It identifies the player after
// every connect, sends lines and the wish to leave, and hands what arrives to its parsers.
#pragma once

#include "game/hall/customer_service/ParseCustomer.h"
#include "game/hall/customer_service/Xml_Session.h"

class SessionCustomer : public tools::Xml_Session {
public:
    using Xml_Session::Xml_Session;

    /// True when the attempt to connect has started.
    bool Init(std::uint16_t port, const std::string& key, CCustomerService& window);

    /// `escapedText` has been through `escaped`; the other two are as they were received.
    void SendMsg(const std::string& agentValue, const std::string& agentName, const std::string& escapedText);
    void LeaveRoom();
    void LeaveGame(bool) {}

    static std::string GetSysTime();
    /// The text as the value of an XML attribute.
    static std::string escaped(std::string_view text);

private:
    void GameConnectSuccess() { SendVerifyAsk(); }
    void SendVerifyAsk();
    void send(const std::string& message);
    void ParseAndHandout(const std::string& name, tinyxml2::XMLDocument& document) override;

    // The chat shows nothing of connecting and reconnecting.
    void connect_lock_view_show() override {}
    void connect_clear_view_show() override {}
    void connect_failed_view_show(int, bool) override {}
    void connect_failed_handle() override {}

    template <class... Parsers>
    void addParsers(CCustomerService& window);

    std::string m_customerKey;
    std::map<std::string, std::unique_ptr<IParseCustomerBase>> m_parsers;
};

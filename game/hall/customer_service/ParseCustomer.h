// The parsers of what the customer service sends, one for each message. The session owns them, and they report to the
// chat window.
#pragma once

#include "game/tools/Xml.h"

class CCustomerService;

class IParseCustomerBase {
public:
    explicit IParseCustomerBase(CCustomerService& window) : m_window(window) {}
    virtual ~IParseCustomerBase() = default;

    virtual std::string GetProtocolName() const = 0;
    virtual void Parse(tools::XmlElement body) = 0;

protected:
    CCustomerService& m_window;
};

/// The window takes input whatever the outcome of the verification, so neither answer has an effect.
struct ParseCustomerValidateSuccess : IParseCustomerBase {
    using IParseCustomerBase::IParseCustomerBase;
    std::string GetProtocolName() const override { return "ValidateSuccess"; }
    void Parse(tools::XmlElement) override {}
};

struct ParseCustomerValidateFailed : ParseCustomerValidateSuccess {
    using ParseCustomerValidateSuccess::ParseCustomerValidateSuccess;
    std::string GetProtocolName() const override { return "ValidateFailed"; }
};

struct ParseCustomerMsg : IParseCustomerBase {
    using IParseCustomerBase::IParseCustomerBase;
    std::string GetProtocolName() const override { return "Msg"; }
    void Parse(tools::XmlElement body) override;

    /// The plain text of a line, which an agent's program may have wrapped in mark-up.
    static std::string ParseMsg(const std::string& content);
};

struct ParseAnswerLeaveRoom : IParseCustomerBase {
    using IParseCustomerBase::IParseCustomerBase;
    std::string GetProtocolName() const override { return "AnswerLeave"; }
    void Parse(tools::XmlElement body) override;
};

struct ParseKick : IParseCustomerBase {
    using IParseCustomerBase::IParseCustomerBase;
    std::string GetProtocolName() const override { return "KickPlayer"; }
    void Parse(tools::XmlElement body) override;
};

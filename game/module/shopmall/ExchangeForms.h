// The two forms that ask where a prize is to be sent. The shop owns one until it is closed or filled in. They send
// nothing themselves: the lobby's and the table's dialogs derive from them, and post what was typed to their model.
#pragma once

#include "engine/scene/Layer.h"

#include <span>

namespace engine {
class EditBox;
}

/// A layout with two buttons and some edit boxes, none of which may be left empty.
class ExchangeForm : public engine::Layer {
public:
    static constexpr int kLayoutTag = 40;
    /// The boxes are numbered on from here.
    static constexpr int kFirstBoxTag = 70;

protected:
    /// The node of the layout beside which an edit box goes.
    struct Holder {
        int tag;
        const char* name;
    };

    bool initForm(const std::string& layout, int closeTag, int okTag, std::span<const Holder> holders);
    /// Gets the boxes' texts, in their order. True closes the form.
    virtual bool submit(const std::vector<std::string>& texts) = 0;

    int m_exchangeId = 0;

private:
    void close();
    void ok_commit();

    std::vector<const engine::EditBox*> m_boxes;
};

/// Asks twice for the number of the phone to top up.
class PhoneCardForm : public ExchangeForm {
public:
    bool init(int exchangeId);

protected:
    virtual void post(const std::string& phone) const = 0;

private:
    bool submit(const std::vector<std::string>& texts) override;
};

class GoodsForm : public ExchangeForm {
public:
    bool init(int exchangeId);

protected:
    virtual void post(const std::string& name, const std::string& phone, const std::string& address) const = 0;

private:
    bool submit(const std::vector<std::string>& texts) override;
};

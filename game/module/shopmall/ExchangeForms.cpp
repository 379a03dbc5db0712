/*
 * Builds the two forms from their layouts and collects what is typed. Each init hands its button
 * tags and holders to initForm, which puts one edit box beside each holder. The order of the
 * holders thereby becomes the order of m_boxes and of the texts that submit gets. OK stops at the
 * first empty box, and otherwise lets submit decide whether the form closes.
 */
#include "game/module/shopmall/ExchangeForms.h"

#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/commonView/SceneViewManage.h"
#include "game/module/shopmall/ShopKit.h"
#include "game/tools/ui/ViewKit.h"

namespace {

using namespace tools::ui;

constexpr engine::Size kBoxSize{217, 35};
constexpr float kBoxFontSize = 20;
constexpr int kBoxZ = 10;

} // namespace

bool ExchangeForm::initForm(const std::string& layout, int closeTag, int okTag, std::span<const Holder> holders)
{
    Node* root = addCenteredLayout(*this, layout);
    if (!bindButton(root, closeTag, "closeBtn", [this] { close(); }) ||
        !bindButton(root, okTag, "okBtn", [this] { ok_commit(); }))
        return false;
    root->setTag(kLayoutTag);

    for (const Holder& wanted : holders) {
        const Node* holder = childOf(root, wanted.tag, wanted.name);
        const auto box = engine::EditBox::create(kBoxSize, "tools/textbox.png", kBoxFontSize);
        if (!holder || !box)
            return false;
        // Read before the push below, so the boxes get the tags 70, 71, 72 in turn.
        box->setTag(kFirstBoxTag + static_cast<int>(m_boxes.size()));
        // Half the holder's width leads from its middle to its right edge. A holder at x 100 that
        // is 60 wide puts the box's left edge at 100 + 30 + 5 = 135.
        shop_kit::pin(*root, box, shop_kit::kLeftMiddle, holder->position() + engine::Vec2(holder->width() / 2 + 5, 0),
                      kBoxZ);
        m_boxes.push_back(box);
    }
    return true;
}

void ExchangeForm::close()
{
    run(engine::act::removeSelf());
}

void ExchangeForm::ok_commit()
{
    std::vector<std::string> texts;
    for (const engine::EditBox* box : m_boxes) {
        // Leaves at once, with the form still open and submit not called.
        if (box->text().empty())
            return SceneViewManage::PopupPromptBox(app::globalData().m_shopmallConfig.valueNotNull);
        texts.push_back(box->text());
    }
    if (submit(texts))
        close();
}

bool PhoneCardForm::init(int exchangeId)
{
    constexpr int kCloseButton = 50;
    constexpr int kOkButton = 53;
    constexpr Holder kHolders[] = {{51, "phoneNum"}, {52, "phoneNumAgain"}};
    m_exchangeId = exchangeId;
    return initForm("dialog/ExchangePhoneCard.json", kCloseButton, kOkButton, kHolders);
}

bool PhoneCardForm::submit(const std::vector<std::string>& texts)
{
    // Both indexes exist because init lists two holders. False keeps the form open, so that the
    // numbers can be corrected.
    if (texts[0] != texts[1]) {
        SceneViewManage::PopupPromptBox(app::globalData().m_shopmallConfig.twoPhoneNumberNotSame);
        return false;
    }
    post(texts[0]);
    return true;
}

bool GoodsForm::init(int exchangeId)
{
    constexpr int kCloseButton = 53;
    constexpr int kOkButton = 54;
    constexpr Holder kHolders[] = {{50, "_name"}, {51, "_phone"}, {52, "_home"}};
    m_exchangeId = exchangeId;
    return initForm("dialog/ExchangeItem.json", kCloseButton, kOkButton, kHolders);
}

bool GoodsForm::submit(const std::vector<std::string>& texts)
{
    // The indexes follow kHolders in init, so a change of order there must be made here too.
    post(texts[0], texts[1], texts[2]);
    return true;
}

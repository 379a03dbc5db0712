#include "game/commonView/FreeGetDialog.h"

#include "game/app/App.h"
#include "game/app/Notifications.h"
#include "game/tools/Format.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

namespace {

using namespace tools::ui;

enum Tag { kTextBackground = 4, kLayout = 150, kFreeGetButton = 201, kShopButton = 202, kCountdown = 250 };

constexpr char kTimer[] = "onTimer";
constexpr float kFontSize = 32;
constexpr engine::Color kInk{10, 33, 80};
constexpr engine::Color kRed{255, 0, 0};

const app::globalStringConfig& texts()
{
    return app::globalData().m_stringConfig;
}

} // namespace

bool FreeGetDialog::init(int amount, int times, int /*gold*/, int seconds)
{
    m_seconds = seconds;
    CHECK_PTR_AS("greySprite", addChild(tools::CreateGreyBgSprite()), false);
    Node* layout = addCenteredLayout(*this, "module/UIFreeGetDialog.json");
    m_freeGetButton = bindButton(layout, kFreeGetButton, "freeGetBtn", freeGet);
    const Node* background = childOf(layout, kTextBackground, "bg");
    if (!m_freeGetButton || !background || !bindButton(layout, kShopButton, "goRechargeBtn", [this] { goRecharge(); }))
        return false;
    layout->setTag(kLayout);

    addTexts((width() - background->width()) / 2 + 24, amount, times);
    if (m_seconds > 0) {
        tools::ButtonShaderGray(m_freeGetButton);
        m_freeGetButton->setEnabled(false);
        timers().every(kTimer, 1, [this] { onTimer(); });
    }

    observe(app::notify::kCloseFreeGetDialog, [this] { closeFreeGetDialog(); });
    tools::CreateSwallowTouchEvent(this, [this](const engine::Touch&) { return TouchBegan(); });
    return true;
}

void FreeGetDialog::addTexts(float left, int amount, int times)
{
    engine::Vec2 pen{left, height() / 2 + 40};
    const auto write = [&](const std::string& text, engine::Color color = kInk) {
        engine::Label* label = place(*this, engine::Label::create(text, kFontSize), pen);
        label->setAnchor({0, 0.5});
        label->setColor(color);
        pen.x += label->width();
        return label;
    };

    write(texts().freeGetDialogContext1);
    write(std::to_string(amount), kRed);
    write(texts().freeGetDialogContext2);

    pen = {left, height() / 2};
    if (m_seconds > 0) {
        m_countdown = write(tools::formatText(texts().freeGetDialogContext4, m_seconds), kRed);
        m_countdown->setTag(kCountdown);
        write(texts().freeGetDialogContext5);
    } else {
        write(texts().freeGetDialogContext3);
    }
    write(std::to_string(times), kRed);
    write(texts().freeGetDialogContext6);
}

void FreeGetDialog::onTimer()
{
    m_countdown->setText(tools::formatText(texts().freeGetDialogContext4, --m_seconds));
    if (m_seconds > 0)
        return;
    timers().cancel(kTimer);
    tools::ReButtonShader(m_freeGetButton);
    m_freeGetButton->setEnabled(true);
}

void FreeGetDialog::freeGet()
{
    engine::post(app::notify::kClickFreeGet);
}

void FreeGetDialog::goRecharge()
{
    engine::post(app::notify::kClickOpenShopmallFreeGet);
    closeDialog();
}

bool FreeGetDialog::TouchBegan()
{
    closeDialog();
    return true;
}

void FreeGetDialog::closeDialog()
{
    run(engine::act::removeSelf());
}

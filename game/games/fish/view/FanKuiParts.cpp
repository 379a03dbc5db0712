/*
 * Offers two helpers for feedback windows: one writes a timestamp as a local date, the other fits
 * a text box to a frame of the layout.
 */
#include "game/games/fish/view/FanKuiParts.h"

#include "game/tools/Check.h"
#include "game/tools/Format.h"
#include "game/tools/LocalTime.h"

namespace fish::fankui {

std::optional<std::string> dateOf(int timestamp)
{
    const std::optional<std::tm> time = tools::localTime(timestamp);
    if (!time) {
        LOG_ERROR("get localtime failed timestamp:%d", timestamp);
        return std::nullopt;
    }
    // The year counts from 1900 and the month from 0, so 124, 0 and 5 give 2024-01-05.
    return tools::formatText("%d-%02d-%02d", time->tm_year + 1900, time->tm_mon + 1, time->tm_mday);
}

engine::Ref<InputBoxLines> makeTextBox(const engine::Node& frame, float inset, const std::string& background,
                                       std::string_view placeholder)
{
    constexpr float kFontSize = 32;
    // The inset is the whole loss per dimension: 20 turns 600 x 300 into 580 x 280.
    const engine::Size size(frame.width() - inset, frame.height() - inset);
    engine::Ref<InputBoxLines> pFunKuiBox = InputBoxLines::create(size, background, kFontSize, placeholder);
    CHECK_PTR(pFunKuiBox, nullptr);
    pFunKuiBox->setPosition(frame.position());
    pFunKuiBox->setTextColor(engine::kBlack);
    pFunKuiBox->setPlaceholderColor(engine::kBlack);
    return pFunKuiBox;
}

} // namespace fish::fankui

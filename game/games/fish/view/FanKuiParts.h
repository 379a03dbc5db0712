// What the feedback window and its conversations have in common.
#pragma once

#include "game/tools/ui/InputBoxLines.h"

namespace fish::fankui {

/// Of dates and speakers.
inline constexpr engine::Color kCaptionColor{228, 162, 86};

/// "2024-03-09" in local time. A time that cannot be converted is logged, and gives nothing.
std::optional<std::string> dateOf(int timestamp);

/// A box for black text on `background`, lying over the frame and `inset` smaller. Null when the picture is missing.
engine::Ref<InputBoxLines> makeTextBox(const engine::Node& frame, float inset, const std::string& background,
                                       std::string_view placeholder);

} // namespace fish::fankui

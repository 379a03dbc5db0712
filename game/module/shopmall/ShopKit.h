// Small pieces that the shop's dialogs and the ranking list are built from.
#pragma once

#include "engine/scene/CharMapLabel.h"

namespace shop_kit {

inline constexpr engine::Vec2 kLeftMiddle{0, 0.5};
inline constexpr char kGiftMarker[] = "module/UIRechargeTip/song.png";

/// Adds the child with that anchor at `position`, and returns it. A null child is ignored.
engine::Node* pin(engine::Node& parent, const engine::Ref<engine::Node>& child, engine::Vec2 anchor,
                  engine::Vec2 position, int zOrder = 0);

/// The point `gap` to the right of a node that is anchored at its left edge, whatever its scale.
engine::Vec2 rightOf(const engine::Node& node, float gap);

/// The number in small golden digits.
engine::Ref<engine::CharMapLabel> goldenNumber(std::int64_t number);

/// Writes the number into the layout's text of that tag, if it has one.
void setOptionalText(const engine::Node& layout, int tag, std::int64_t number);

} // namespace shop_kit

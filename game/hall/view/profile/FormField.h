// The text field of the lobby's PersnalInfo and of its forms.
#pragma once

#include "engine/ui/TextField.h"

namespace hall {

inline constexpr float kFieldWidth = 180;

/// Null when its picture is missing.
inline engine::TextField* addField(engine::Node& parent, int tag, engine::Vec2 position, int zOrder,
                                   float width = kFieldWidth)
{
    engine::TextField* field =
        parent.addChild(engine::EditBox::create({width, 34}, "FriendsChat/edit_box.png", 17), zOrder, tag);
    if (field)
        field->setPosition(position);
    return field;
}

} // namespace hall

#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// Builds the tree that a layout file describes. Its root is a panel. A missing or broken file, an unknown type or
/// key, or a missing picture is logged with the path, and gives null.
///
/// A layout is one JSON object (`//` comments are allowed):
///
///     {"size": [560, 340], "children": [
///       {"type": "backing"},
///       {"type": "image", "tag": 239, "picture": "ui/panel.png", "size": [560, 340], "at": [280, 170]},
///       {"style": "okButton", "tag": 242, "at": ["50%", 60], "text": "OK"}]}
///
/// Any node: `type`, `style`, `tag`, `name`, `at`, `size`, `anchor`, `scale` (one number or two), `rotation`, `z`,
/// `visible`, `color`, `opacity`, `children`; any widget: `touch`, `enabled`. A colour is "#rrggbb" or "#rrggbbaa". A
/// number in `at` or `size` may be a share of the parent's size, such as "50%" or "100%-20"; for the root, of the
/// visible size. `style` names an object of "ui/styles.json", whose keys are the defaults of this one. `include` does
/// the same with the root object of another layout file, whose children come before this one's.
///
/// | type      | class          | further keys                                                                    |
/// |-----------|----------------|---------------------------------------------------------------------------------|
/// | panel     | `Panel`        | (the default) picture, insets [left, top, right, bottom], fill (a colour), clip |
/// | backing   | `Panel`        | fill; takes touches, and covers the screen wherever the layout is put           |
/// | image     | `ImageView`    | picture, insets, flipX; with `size` it is sliced, with `"fit": true` fitted     |
/// | text      | `Label`        | text, fontSize, align, valign, outline (a colour), outlineWidth, maxWidth;      |
/// |           |                | `size` gives its dimensions                                                     |
/// | link      | `TextButton`   | text, fontSize, outline, outlineWidth                                           |
/// | digits    | `CharMapLabel` | text, picture, cell [width, height], first                                      |
/// | button    | `Button`       | picture, pressed, disabled, insets, text, fontSize, textColor, textOffset,      |
/// |           |                | outline, outlineWidth; with `size` sliced                                       |
/// | checkbox  | `CheckBox`     | picture, mark, selected                                                         |
/// | slider    | `Slider`       | picture, bar, knob, percent                                                     |
/// | bar       | `LoadingBar`   | picture, insets, percent; with `size` sliced                                    |
/// | scroll    | `ScrollView`   | as a panel; direction ("vertical", "horizontal"), inner [width, height]         |
/// | list      | `ListView`     | as a panel; direction, spacing                                                  |
/// | pages     | `PageView`     | as a panel                                                                      |
/// | field     | `TextField`    | text, placeholder, fontSize, textColor, placeholderColor, maxLength, password,  |
/// |           |                | multiline; with `picture` an `EditBox`                                          |
Ref<Panel> loadLayout(const std::string& path);

} // namespace engine

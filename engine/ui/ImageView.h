#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture as a widget. It has the picture's size until it is sliced or fitted.
class ImageView : public Widget {
public:
    static Ref<ImageView> create();
    /// Null when the picture is missing.
    static Ref<ImageView> create(const std::string& picture);

    /// An empty name shows nothing.
    bool setPicture(const std::string& picture);
    const std::string& picture() const;
    /// Keeps this size whatever the picture, which is stretched as a nine-slice.
    void setSliced(Size size, std::optional<Insets> insets = {});
    /// Keeps this size whatever the picture, which is scaled to fit inside, in proportion.
    void setFitted(Size size);
    void setGrey(bool grey);
};

} // namespace engine

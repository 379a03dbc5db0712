#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

/// A picture as a widget. It has the picture's size until it is sliced or fitted.
class ImageView : public PictureWidget {
public:
    static Ref<ImageView> create();
    /// Null when the picture is missing.
    static Ref<ImageView> create(const std::string& picture);

    /// An empty name shows nothing.
    bool setPicture(const std::string& picture);
    const std::string& picture() const { return m_picture; }

private:
    std::string m_picture;
};

} // namespace engine

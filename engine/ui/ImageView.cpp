/*
 * Changes the picture and its remembered name together, and only once the picture is found, so a
 * failed setPicture leaves the view as it was.
 */
#include "engine/ui/ImageView.h"

#include "engine/gfx/Pictures.h"

namespace engine {

Ref<ImageView> ImageView::create()
{
    return makeRef<ImageView>();
}

Ref<ImageView> ImageView::create(const std::string& picture)
{
    Ref<ImageView> view = create();
    return view->setPicture(picture) ? view : nullptr;
}

bool ImageView::setPicture(const std::string& picture)
{
    // An empty name is not looked up and counts as success.
    const SpriteFrame found = picture.empty() ? SpriteFrame{} : pictures().find(picture);
    if (!found && !picture.empty())
        return false;
    m_picture = picture;
    setFrame(found);
    return true;
}

} // namespace engine

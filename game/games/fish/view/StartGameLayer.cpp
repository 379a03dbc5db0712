/*
 * Chains the title picture's fades and the closing callback into one action on the sprite, about
 * three seconds in all. The texture is given up when the layer is destroyed.
 */
#include "game/games/fish/view/StartGameLayer.h"

#include "engine/gfx/Pictures.h"
#include "engine/scene/Sprite.h"
#include "game/commonView/SceneViewManage.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;

namespace {
constexpr char kPicture[] = "loginscene/startPicture.png";
}

StartGameLayer::~StartGameLayer()
{
    pictures().removeTexture(kPicture);
}

bool StartGameLayer::init()
{
    Sprite* startSprite = tools::ui::place(*this, Sprite::create(kPicture), size().center());
    CHECK_PTR(startSprite, false);
    // The fade in has to begin from a transparent picture.
    startSprite->setOpacity(0);
    startSprite->run(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1), act::call(_startViewOver)));
    return true;
}

void StartGameLayer::_startViewOver()
{
    // The loading layer must already be in the running scene; otherwise nothing is uncovered.
    Node* loadingLayer = SceneViewManage::getChildFromCurScene(scene_tag::kLoading);
    CHECK_PTR(loadingLayer);
    loadingLayer->setVisible(true);
}

} // namespace fish

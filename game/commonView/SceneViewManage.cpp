#include "game/commonView/SceneViewManage.h"

#include "engine/app/Director.h"
#include "game/app/Device.h"
#include "game/tools/ui/AutoPromptBox.h"
#include "game/tools/ui/ConfirmBox.h"
#include "game/tools/ui/PromptBox.h"
#include "game/tools/ui/WaitNetLayer.h"

namespace {

constexpr int kPromptZ = 50;
constexpr int kWaitViewZ = 60;
constexpr float kPromptFontSize = 32;

void fillPromptSlot(const engine::Ref<engine::Node>& box, tools::Site site = tools::Site::here())
{
    SceneViewManage::closeAllPopupPromptBox();
    SceneViewManage::addDialog(box, "pBox", kPromptZ, SceneViewManage::kPromptTag, site);
}

} // namespace

engine::Node* SceneViewManage::getChildFromCurScene(int tag)
{
    const engine::Scene* scene = engine::director().scene();
    CHECK_PTR(scene, nullptr);
    return scene->child(tag);
}

bool SceneViewManage::AddChildToCurScene(const engine::Ref<engine::Node>& node, int zOrder)
{
    engine::Scene* scene = engine::director().scene();
    CHECK_PTR(scene, false);
    return scene->addChild(node, zOrder) != nullptr;
}

void SceneViewManage::RemoveChildFromCurScene(int tag)
{
    engine::Scene* scene = engine::director().scene();
    CHECK_PTR(scene);
    scene->removeChild(tag);
}

bool SceneViewManage::addDialog(const engine::Ref<engine::Node>& dialog, const char* name, int zOrder,
                                std::optional<int> tag, tools::Site site)
{
    if (!dialog) {
        tools::logNull(name, site);
        return false;
    }
    if (tag)
        dialog->setTag(*tag);
    return AddChildToCurScene(dialog, zOrder);
}

void SceneViewManage::PopupPromptBox(const std::string& text, Callback onOk)
{
    fillPromptSlot(tools::ui::PromptBox::create(text, std::move(onOk), kPromptFontSize));
}

void SceneViewManage::PopupAutoPromptBox(const std::string& text, float seconds)
{
    fillPromptSlot(tools::ui::AutoPromptBox::create(text, seconds));
}

void SceneViewManage::PopupConfirmBox(const std::string& text, Callback onOk, Callback onCancel)
{
    fillPromptSlot(tools::ui::ConfirmBox::create(text, std::move(onOk), std::move(onCancel)));
}

void SceneViewManage::closeAllPopupPromptBox()
{
    RemoveChildFromCurScene(kPromptTag);
}

void SceneViewManage::OpenWaitView(float seconds, Callback onTimeOut)
{
    if (!getChildFromCurScene(kWaitViewTag))
        addDialog(tools::ui::WaitNetLayer::create(seconds, std::move(onTimeOut)), "loadingLayer", kWaitViewZ,
                  kWaitViewTag);
}

void SceneViewManage::CancelWaitView()
{
    RemoveChildFromCurScene(kWaitViewTag);
}

void SceneViewManage::popupVersionBox(const std::string& text, const std::string& url, Callback onCancel)
{
    const auto download = [url] { btnConfirmCallback(url); };
    PopupConfirmBox(text, download, std::move(onCancel));
}

void SceneViewManage::btnConfirmCallback(const std::string& url)
{
    app::device().downloadNewApk(url);
}

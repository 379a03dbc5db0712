// What the lobby's and the table's view managers do alike, and the base of both: children of the running scene, the
// one prompt slot, the wait view and the new-version box. It has no state, since everything lives in the scene.
#pragma once

#include "engine/scene/Node.h"
#include "game/tools/Check.h"

#include <functional>
#include <optional>
#include <string>

class SceneViewManage {
public:
    using Callback = std::function<void()>;

    static constexpr int kPromptTag = 260;
    static constexpr int kWaitViewTag = 800;

    // Without a running scene these log "scene" and do nothing.
    static engine::Node* getChildFromCurScene(int tag);
    static bool AddChildToCurScene(const engine::Ref<engine::Node>& node, int zOrder);
    static void RemoveChildFromCurScene(int tag);

    /// Adds a dialog that was just created; one that could not be is logged under `name`.
    static bool addDialog(const engine::Ref<engine::Node>& dialog, const char* name, int zOrder,
                          std::optional<int> tag = {}, tools::Site site = tools::Site::here());

    // The newest box replaces whichever is shown.
    static void PopupPromptBox(const std::string& text, Callback onOk = {});
    static void PopupAutoPromptBox(const std::string& text, float seconds);
    static void PopupConfirmBox(const std::string& text, Callback onOk, Callback onCancel = {});
    static void closeAllPopupPromptBox();

    /// A wait view that is already shown stays, with its own time-out. With 0 seconds there is none.
    static void OpenWaitView(float seconds, Callback onTimeOut = {});
    static void CancelWaitView();

    /// Offers the new version at `url`.
    static void popupVersionBox(const std::string& text, const std::string& url, Callback onCancel);
    /// The OK of that box: starts the download.
    static void btnConfirmCallback(const std::string& url);
};

#include "game/hall/view/friends/CUIFriend.h"

#include "engine/ui/LayoutReader.h"
#include "game/commonView/SceneViewManage.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

namespace hall {

namespace {

enum Tag { kDialog = 1, kList = 8, kClose = 9 };
constexpr int kSampleRows = 5;
constexpr int kWindowZ = 50;

} // namespace

bool CUIFriend::init()
{
    engine::Panel* dialog = tools::ui::addCenteredLayout(*this, "module/UIFriend_1.json");
    m_list = tools::ui::childOf(dialog, kList, "listView");
    if (!m_list)
        return false;
    dialog->setTag(kDialog);
    tools::ui::bindButton(dialog, kClose, "closeButton", [this] { removeFromParent(); });
    tools::ShowActionUI(dialog, 0.7f);
    AddFriend(social::Friends(kSampleRows));
    return true;
}

void CUIFriend::AddFriend(const social::Friends& friends)
{
    for (std::size_t i = 0; i < friends.size(); ++i)
        m_list->addChild(engine::loadLayout("module/UIFriendItem_1.json"));
}

void CFriendDataMgr::ClickOpenFriends()
{
    SceneViewManage::addDialog(CUIFriend::create(), "friendWindow", kWindowZ);
}

} // namespace hall

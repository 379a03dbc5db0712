// The readers of the table's four XML files.
#include "game/games/fish/model/Fish_DataCenter.h"

#include "game/tools/Xml.h"

namespace fish {

using tools::XmlElement;
using tools::XmlFile;

// Collects the `type` elements under `itembar` in file order, which is the order getItemBar hands
// on. The result says whether the file could be loaded, not whether it held any entry.
bool Fish_DataCenter::_ReadConfigInfo()
{
    const XmlFile file("games/fish/config/config.xml", "config");
    if (!file)
        return false;
    // Cleared only once the file has loaded. A failed read therefore keeps the list as it was, and
    // a second successful read replaces the entries instead of doubling them.
    m_vecItemsBar.clear();
    // child finds the first `type` and nextSibling the following one of the same name, so elements
    // of other names in between are passed over. The loop ends when the element tests false.
    for (XmlElement item = file.root().child("itembar").child("type"); item; item = item.nextSibling("type"))
        m_vecItemsBar.push_back({item.intAttribute("itemtype"), item.attribute("bg"), item.attribute("name_icon")});
    return true;
}

// Reads two independent parts of one file, the list of tips and then the single tip text. They are
// stored as they are found, so a false result can still leave a new list behind.
bool Fish_DataCenter::_ReadTipsConfig()
{
    const XmlFile file("games/fish/config/tips.xml", "config");
    if (!file)
        return false;
    const XmlElement tips = file.root().child("tips");
    // Checked before the clear, so a file without `tips` leaves the earlier list in place. A
    // `tips` element without any `tip` passes and yields an empty list.
    CHECK_PTR(tips, false);
    m_tips.clear();
    for (XmlElement tip = tips.child("tip"); tip; tip = tip.nextSibling("tip"))
        m_tips.push_back(tip.text());

    const XmlElement ele = file.root().child("tiptext");
    // By now m_tips is already replaced. Without a `tiptext` element the method reports failure,
    // but the new tips stay and m_tipText keeps its earlier value.
    CHECK_PTR(ele, false);
    m_tipText = ele.text();
    return true;
}

// Fills the list that getTaskConfig searches from the front. If two entries share a taskId, the
// lookup finds the one that comes first in the file.
bool Fish_DataCenter::_ReadTaskConfig()
{
    const XmlFile file("games/fish/config/task.xml", "config");
    if (!file)
        return false;
    // Emptying the vector invalidates the pointers that getTaskConfig has given out, so callers
    // must not hold one across a new read.
    m_tasks.clear();
    for (XmlElement task = file.root().child("tasks").child("type"); task; task = task.nextSibling("type"))
        m_tasks.push_back({task.intAttribute("taskId"), task.attribute("name")});
    return true;
}

// Pairs the name of each text in string.xml with the member of m_texts that receives it. A further
// text needs a member in S_Fish_String_Info, a pair in this list and an entry in the file.
bool Fish_DataCenter::_ReadStringInfo()
{
    const XmlFile file("games/fish/config/string.xml", "config");
    S_Fish_String_Info& texts = m_texts;
    // The test of the file comes first and && stops there, so the root of a file that did not load
    // is not asked for texts. Names in XML are case-sensitive: `enterusername` and `EnterUsername`
    // are two different texts with a member each. The unusual spellings, such as
    // `ligthNoUseOther`, have to match the file letter for letter, so a change here needs the same
    // change there.
    return file && file.root().requireTexts({
                       {"enterusername", texts.enterusername},
                       {"enterpassword", texts.enterpassword},
                       {"isquitgame", texts.isquitgame},
                       {"isquitroom", texts.isquitroom},
                       {"openmusic", texts.openmusic},
                       {"closemusic", texts.closemusic},
                       {"connecterror", texts.connecterror},
                       {"power20", texts.power20},
                       {"reconnect", texts.reconnect},
                       {"loginlongtime", texts.loginlongtime},
                       {"entergamelongtime", texts.entergamelongtime},
                       {"ConnectLongTime", texts.ConnectLongTime},
                       {"LoginFail", texts.LoginFail},
                       {"EnterUsername", texts.EnterUsername},
                       {"EnterNickname", texts.EnterNickname},
                       {"EnterPassword", texts.EnterPassword},
                       {"AgainPassword", texts.AgainPassword},
                       {"HaveNoFillIn", texts.HaveNoFillIn},
                       {"UsernameMaxLimit", texts.UsernameMaxLimit},
                       {"NicknameMaxLimit", texts.NicknameMaxLimit},
                       {"PasswordNotSame", texts.PasswordNotSame},
                       {"NetError", texts.NetError},
                       {"ForceQuit", texts.ForceQuit},
                       {"loginValidFailed", texts.loginValidFailed},
                       {"statuesOffline", texts.statuesOffline},
                       {"statuesInHall", texts.statuesInHall},
                       {"statuesInGame", texts.statuesInGame},
                       {"coin", texts.coin},
                       {"tips", texts.tips},
                       {"player", texts.player},
                       {"addfriend", texts.addfriend},
                       {"addfriendAgree", texts.addfriendAgree},
                       {"addfriendRefuse", texts.addfriendRefuse},
                       {"addfriendSuccess", texts.addfriendSuccess},
                       {"addfriendFaild1", texts.addfriendFaild1},
                       {"addfriendFaild2", texts.addfriendFaild2},
                       {"self", texts.self},
                       {"friends", texts.friends},
                       {"versionUpdateTips1", texts.versionUpdateTips1},
                       {"versionUpdateTips2", texts.versionUpdateTips2},
                       {"ligthNoUseOther", texts.ligthNoUseOther},
                       {"ligthNoUseSelf", texts.ligthNoUseSelf},
                       {"noviceGuideTip1", texts.noviceGuideTip1},
                       {"noviceGuideTip2", texts.noviceGuideTip2},
                       {"noviceGuideTip3", texts.noviceGuideTip3},
                       {"noviceGuideTip4", texts.noviceGuideTip4},
                       {"noviceGuideTip5", texts.noviceGuideTip5},
                       {"suggestDes", texts.suggestDes},
                       {"commitsuccess", texts.commitsuccess},
                       {"goldShortageTips", texts.goldShortageTips},
                       {"sonaShortageTips", texts.sonaShortageTips},
                       {"itemShortageTips", texts.itemShortageTips},
                       {"writeSuggest", texts.writeSuggest},
                       {"reply", texts.reply},
                       {"service", texts.service},
                       {"problem", texts.problem},
                       {"gong", texts.gong},
                       {"replynum", texts.replynum},
                       {"commitNewProblemOK", texts.commitNewProblemOK},
                       {"commitAppendProblemOK", texts.commitAppendProblemOK},
                       {"beyongRoomCoinUpTip", texts.beyongRoomCoinUpTip},
                       {"systemMsgTips", texts.systemMsgTips},
                       {"atTips", texts.atTips},
                       {"monthTips", texts.monthTips},
                       {"dayTips", texts.dayTips},
                       {"donateGoldTips", texts.donateGoldTips},
                       {"goldTips", texts.goldTips},
                       {"fankuiAwardPhoneCard", texts.fankuiAwardPhoneCard},
                       {"fankuiAwardCoins", texts.fankuiAwardCoins},
                       {"stopAutoFireTip", texts.stopAutoFireTip},
                       {"buHuo", texts.buHuo},
                       {"task", texts.task},
                   });
}

} // namespace fish

/*
 * Sorts messages into a list for each type and tracks how many private and system ones have been
 * read. In this class the lists only grow until clearMessages, so a read count below the size
 * means that something new has come. read() lifts the count to the size, and the next insertion
 * makes that list unread again.
 */
#include "game/module/chat/MessageStore.h"

#include "game/tools/Xml.h"

namespace social {

bool MessageStore::readEmojiConfig()
{
    const tools::XmlFile file("FriendsChat/emoji/emoji.xml", "config");
    if (!file)
        return false;

    const tools::XmlElement faceList = file.root().child("face");
    CHECK_PTR_AS("Ele", faceList, false);
    for (const tools::XmlElement item : faceList.list("item"))
        m_vecEmoji.push_back({item.intAttribute("id"), item.attribute("path")});

    const tools::XmlElement phraseList = faceList.nextSibling("commonlanguage");
    CHECK_PTR_AS("Ele", phraseList, false);
    for (const tools::XmlElement item : phraseList.list("item"))
        m_vecCommLanguage.push_back({item.intAttribute("id"), item.attribute("content")});
    return true;
}

void MessageStore::cneterInsertsMsg(const MsgInfo& message)
{
    if (Messages* list = listOf(message.m_type))
        list->push_back(message);
}

const Messages& MessageStore::read(MessageType tab)
{
    if (tab == MessageType::Private)
        m_privateReadNum = m_vecPrivateMsg.size();
    else if (tab == MessageType::System)
        m_systemReadNum = m_vecSystemMsg.size();
    // The tab must be one of the four, as the pointer is used unchecked.
    return *listOf(tab);
}

void MessageStore::clearMessages()
{
    for (Messages* list : {&m_vecPrivateMsg, &m_vecWorldMsg, &m_vecRoomMsg, &m_vecSystemMsg})
        list->clear();
    // Reset with the lists: a count left at 5 would hide the next five messages from the unread
    // test.
    m_privateReadNum = m_systemReadNum = 0;
}

Messages* MessageStore::listOf(MessageType type)
{
    switch (type) {
    case MessageType::World: return &m_vecWorldMsg;
    case MessageType::Room: return &m_vecRoomMsg;
    case MessageType::Private: return &m_vecPrivateMsg;
    case MessageType::System: return &m_vecSystemMsg;
    }
    return nullptr;
}

} // namespace social

/*
 * Reads the faces and then the phrases from one XML file, and stops at the first part that is
 * missing.
 */
#include "game/module/chat/EmojiConfig.h"

#include "game/tools/Xml.h"

bool EmojiConfig::read()
{
    const tools::XmlFile file("FriendsChat/emoji/emoji.xml", "config");
    if (!file)
        return false;

    const tools::XmlElement faceList = file.root().child("face");
    CHECK_PTR_AS("Ele", faceList, false);
    for (const tools::XmlElement item : faceList.list("item"))
        faces.push_back({item.intAttribute("id"), item.attribute("path")});

    // Searched for among the siblings after "face", so the phrases must follow the faces in the
    // file.
    const tools::XmlElement phraseList = faceList.nextSibling("commonlanguage");
    CHECK_PTR_AS("Ele", phraseList, false);
    for (const tools::XmlElement item : phraseList.list("item"))
        phrases.push_back({item.intAttribute("id"), item.attribute("content")});
    return true;
}

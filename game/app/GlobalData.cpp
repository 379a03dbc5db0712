/*
 * Keeps the player's counters and items and looks up configured records. Counter changes pass
 * through setPropNum, which stores the value before it posts, so a listener that reads back sees
 * the new one. Lookups hand out pointers into the lists, which adding to a list can invalidate.
 */
#include "game/app/GlobalData.h"

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "game/app/Notifications.h"
#include "game/tools/Check.h"
#include "game/tools/Numbers.h"

#include <algorithm>
#include <utility>

// Guards the array index. The further argument is the result on failure, left out in void methods.
#define CHECK_PROP_TYPE(type, ...)                                                                                     \
    CHECK_TRUE_AS("type < enPropNumType_max", type >= 0 && type < enPropNumType_max, __VA_ARGS__)

namespace app {

namespace {

// Returns the first match in list order, or null; a const list yields a const pointer.
auto* firstWhere(auto& list, auto matches)
{
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found != list.end() ? &*found : nullptr;
}

auto* findItem(auto& items, int id)
{
    return firstWhere(items, [id](const S_MyItem& item) { return item.id == id; });
}

} // namespace

std::int64_t GlobalData::getPropNum(enPropNumType type) const
{
    CHECK_PROP_TYPE(type, 0);
    return m_propNums[type];
}

void GlobalData::setPropNum(std::int64_t value, enPropNumType type, bool notify)
{
    CHECK_PROP_TYPE(type);
    m_propNums[type] = value;
    if (notify)
        engine::post(notify::kChangePropNumberValue, {type, value});
}

void GlobalData::addPropNum(std::int64_t delta, enPropNumType type, bool notify)
{
    CHECK_PROP_TYPE(type);
    // The notification carries the new total, not the delta.
    setPropNum(tools::addToBalance(m_propNums[type], delta), type, notify);
}

int GlobalData::getItemNum(int id) const
{
    const S_MyItem* item = findItem(m_myItems, id);
    return item ? item->count : 0;
}

void GlobalData::setItemNum(int id, int count)
{
    if (S_MyItem* item = findItem(m_myItems, id))
        item->count = count;
    else
        m_myItems.push_back({id, count});
}

void GlobalData::addItemNum(int id, int amount)
{
    if (S_MyItem* item = findItem(m_myItems, id))
        item->count = tools::addToBalance(item->count, amount);
    else if (amount > 0)
        m_myItems.push_back({id, amount});
}

const S_Items_Info* GlobalData::getItemInfo(int type) const
{
    return firstWhere(m_itemsInfo, [type](const S_Items_Info& item) { return item.type == type; });
}

const Title_info* GlobalData::getTitleInfo(int level) const
{
    // Both ends are inclusive. Where ranges overlap, the title earlier in the file wins.
    return firstWhere(m_titles,
                      [level](const Title_info& title) { return title.minLv <= level && level <= title.maxLv; });
}

const S_Icon_Info* GlobalData::getIconInfo(std::int64_t portraitId) const
{
    return portraitId >= 0 && portraitId < std::ssize(m_icons) ? &m_icons[portraitId] : nullptr;
}

std::string GlobalData::getErrorText(int id) const
{
    const auto found = m_errorTexts.find(id);
    return found != m_errorTexts.end() ? found->second : std::string();
}

std::string GlobalData::databasePath() const
{
    return engine::files::writablePath(m_globalConfig.dbname);
}

void GlobalData::setOnlyUseVoice(bool on)
{
    // Stores the new mode and compares the old one, so a repeated call neither posts nor stops
    // anything.
    if (std::exchange(m_onlyUseVoice, on) == on)
        return;
    if (!on) {
        // Posted even while m_soundOff is set, so a listener still has to ask isAudible() before
        // it plays.
        engine::post(notify::kOpenVoice);
    } else if (!m_soundOff) {
        engine::audio().stopAllEffects();
        engine::audio().stopMusic();
    }
}

} // namespace app

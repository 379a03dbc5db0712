/*
 * Turns catches into experience, levels and task counts, and pays the rewards for them. A catch
 * first adds experience, which may raise several levels, and then counts towards the goals of the
 * current task. Once the goals are met, the client is told of a reward instead of its progress,
 * and drawing that reward moves the account on to the next task. The state is kept in the client's
 * account, so these functions hold nothing between calls.
 */
#include "server/table/Progress.h"

#include "protoc/CLIENT_BUYU_LEVEL.pb.h"
#include "protoc/CLIENT_BUYU_TASK.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/books/Profile.h"

namespace server {
namespace {

using namespace com_protocol;

void describeGift(GiftInfo& message, const Gift& gift)
{
    message.set_type(gift.type);
    message.set_num(gift.count);
}

void levelUp(Client& client)
{
    Account& account = client.account();
    const Rules& rules = client.world().rules();
    // The cost is that of the level being left, so it must be subtracted before the level rises.
    account.levelExperience -= rules.experienceNeeded(account.level);
    ++account.level;

    ClientBuyuLevelUpNotify notice;
    notice.set_username(account.username);
    notice.set_cur_level(account.level);
    notice.set_cur_level_exp(account.levelExperience);
    // Both gifts use the new level. With a goldPerLevel of 100 and five level items, reaching
    // level 7 pays 700 gold and the item at index 7 % 5 = 2. The list of items must not be empty.
    for (const Gift& gift : {Gift{goods::Gold, account.level * rules.goldPerLevel},
                             Gift{rules.levelItems[account.level % rules.levelItems.size()], 1}}) {
        account.add(gift.type, gift.count);
        describeGift(*notice.mutable_level_up_award()->add_rewards(), gift);
    }
    client.send(room_msg::LevelUpNotify, notice);
    sendItemCounts(client); // the client credits only the gold
}

void gainExperience(Client& client, std::uint32_t amount)
{
    Account& account = client.account();
    const Rules& rules = client.world().rules();
    account.totalExperience += amount;
    account.levelExperience += amount;
    // One catch can pass several levels, with a notice for each. If the needs are 100 and then
    // 150, 260 points leave 160 and then 10.
    while (account.level < rules.maxLevel && account.levelExperience >= rules.experienceNeeded(account.level))
        levelUp(client);
    // This matters at the highest level, where the loop stops and experience is held at a full
    // bar. Below it, the loop has already left less than the need.
    account.levelExperience = std::min(account.levelExperience, rules.experienceNeeded(account.level));
}

// Tasks repeat in a cycle: with five tasks and 12 done, the index is 2, which the notices send as
// task 3. The rules must hold at least one task.
std::uint32_t taskIndex(const Client& client)
{
    return client.account().tasksDone % client.world().rules().tasks.size();
}

const TaskRule& currentTask(const Client& client)
{
    return client.world().rules().tasks[taskIndex(client)];
}

std::uint32_t caughtFor(const Client& client, const TaskRule::Goal& goal)
{
    const auto& catches = client.account().taskCatches;
    const auto found = catches.find(goal.kind);
    return found == catches.end() ? 0 : found->second;
}

// A task without goals counts as done at once.
bool isTaskDone(const Client& client)
{
    const auto& goals = currentTask(client).goals;
    return std::all_of(goals.begin(), goals.end(),
                       [&](const TaskRule::Goal& goal) { return caughtFor(client, goal) >= goal.count; });
}

void sendGoals(Client& client, TaskDisplay display)
{
    const TaskRule& task = currentTask(client);
    UpdateTaskProgressNotify notice;
    notice.set_task_id(taskIndex(client) + 1);
    notice.set_flag(static_cast<int>(display));
    notice.set_name(task.name);
    notice.set_desc(task.description);
    for (const TaskRule::Goal& goal : task.goals) {
        auto& entry = *notice.add_fish_list();
        entry.set_fish_kind_id(goal.kind);
        entry.set_fish_num(caughtFor(client, goal));
        entry.set_need_num(goal.count);
    }
    for (const Gift& card : client.world().rules().taskCards) {
        auto& range = *notice.add_reward_range();
        range.set_type(card.type);
        range.set_range(card.count);
    }
    client.send(room_msg::TaskProgressNotify, notice);
}

} // namespace

// The kind indexes the fish rules directly, so the caller must pass a valid one.
void recordCatch(Client& client, std::uint32_t kind)
{
    gainExperience(client, client.world().rules().fish[kind].rate);
    for (const TaskRule::Goal& goal : currentTask(client).goals) {
        // Catches beyond a goal's count are not recorded and send no notice. The catch that meets
        // the last goal makes showTask() send the reward notice.
        if (goal.kind == kind && caughtFor(client, goal) < goal.count) {
            ++client.account().taskCatches[kind];
            showTask(client, TaskDisplay::MarkOnly);
        }
    }
}

void showTask(Client& client, TaskDisplay display)
{
    if (!isTaskDone(client))
        return sendGoals(client, display);
    TaskRewardNotify notice;
    notice.set_task_id(taskIndex(client) + 1);
    notice.set_flag(static_cast<int>(display));
    client.send(room_msg::TaskRewardNotify, notice);
}

void drawTaskReward(Client& client)
{
    if (!isTaskDone(client))
        return client.replyResult<ReceiveTaskRewardRsp>(result::NothingToClaim);
    Account& account = client.account();
    Random& random = client.world().random();
    // Moving on and clearing the catches means that a repeated request is judged against the next
    // task, not paid twice for this one.
    ++account.tasksDone;
    account.taskCatches.clear();

    // A copy, because the amounts rolled below must not alter the shared rules.
    std::vector<Gift> cards = client.world().rules().taskCards;
    ReceiveTaskRewardRsp answer;
    answer.set_result(result::Ok);
    for (Gift& card : cards) {
        // A count of 30 has the lower bound 30 / 3 + 1 = 11, and a count of 1 gives 1 for both
        // bounds.
        card.count = random.between(card.count / 3 + 1, card.count); // a prize of three coins would be no prize
        describeGift(*answer.add_rewards(), card);
    }
    // The index fits both lists, since the rewards were added in the order of the cards. The
    // client sees an amount for each card, but one card is credited.
    const std::uint32_t won = random.below(cards.size());
    answer.add_receive_idxs(won);
    account.add(cards[won].type, cards[won].count);
    client.reply(answer);
    sendItemCounts(client); // the client has counted the prize, but redraws its item bar only on this
}

} // namespace server

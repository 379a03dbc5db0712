// What catches add up to: experience and levels, and the cycle of tasks with their lucky draw. Each function works on
// the account of a client in a room, and sends it the notices that follow.
#pragma once

#include <cstdint>

namespace server {

class Client;

// The values are those of the task notices' flag.
enum class TaskDisplay { Open = 1, MarkOnly = 2 };

void recordCatch(Client& client, std::uint32_t kind);

// The task's goals; or its lucky draw, once they are met.
void showTask(Client& client, TaskDisplay display);
void drawTaskReward(Client& client);

} // namespace server

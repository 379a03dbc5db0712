// The servers' end of the game's connections, without threads or TCP: a program that links this never starts a network
// worker. Bytes given here pass through the real frame readers and reach the sessions in the next frame. What the game
// sends is dropped, except that pings are answered.
#pragma once

#include <string_view>

namespace fuzz::wire {

// A channel is "lobby", "room" or "service", and means the newest open connection of that kind. Without one, nothing
// happens.

void receive(std::string_view channel, std::string_view bytes);
void close(std::string_view channel);
bool isOpen(std::string_view channel);

/// Answers the query for the login servers. Only the first answer is read.
void receiveDatagram(std::string_view bytes);

/// The next attempt to connect fails; all others succeed.
void refuseNextConnect();

} // namespace fuzz::wire

// The robot players. They have accounts like anyone else, so they can be looked up and ranked; a client does their
// aiming and firing.
#pragma once

namespace server {

class Books;
class World;
struct Account;

// Adds those that the books do not have yet.
void createRobots(Books& books);

// A robot that sits at no table, or null.
Account* findIdleRobot(World& world);

} // namespace server

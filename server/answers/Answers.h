// The server's answers, one file a topic. Each file keeps its handlers to itself and adds them to the table here.
#pragma once

namespace server {

class Client;
class Handlers;

void addLoginAnswers(Handlers& handlers);
void addFeedbackAnswers(Handlers& handlers);
void addDailyGoldAnswers(Handlers& handlers);
void addRoomAnswers(Handlers& handlers);
void addProfileAnswers(Handlers& handlers);
void addShopAnswers(Handlers& handlers);
void addRankingAnswers(Handlers& handlers);
void addFriendAnswers(Handlers& handlers);
void addChatAnswers(Handlers& handlers);

inline void addAllAnswers(Handlers& handlers)
{
    addLoginAnswers(handlers);
    addFeedbackAnswers(handlers);
    addDailyGoldAnswers(handlers);
    addRoomAnswers(handlers);
    addProfileAnswers(handlers);
    addShopAnswers(handlers);
    addRankingAnswers(handlers);
    addFriendAnswers(handlers);
    addChatAnswers(handlers);
}

// Pushes the offer of free gold, or the news that there is none. Only this makes the client show the button for it.
void offerFreeGold(Client& client);

// Credits and announces the gifts of gold that have been waiting for the player.
void deliverGifts(Client& client);

} // namespace server

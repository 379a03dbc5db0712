// Makes up steps for scripts. Most values are plausible, so that a message gets past its handler's first checks and
// into the views; the rest are as extreme as their type allows.
#pragma once

#include <random>
#include <string>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

namespace fuzz {

struct ServerMessage;

class StepMaker {
public:
    explicit StepMaker(unsigned seed) : m_random(seed) {}

    /// A few lines that belong together, for a script that starts at that opening.
    std::string someSteps(std::string_view opening);
    /// A message with one field changed; any other step as it is.
    std::string varied(const std::string& step);

    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    T pick(std::initializer_list<T> choices)
    {
        return choices.begin()[below(choices.size())];
    }

private:
    std::string messageSteps(std::string_view channel);
    std::string messageStep(const ServerMessage& message, const std::string& givenFields = {});
    std::string sceneSteps(bool inLobby);
    std::string brokenStep(std::string_view channel);
    std::string serviceSteps();
    std::string playerSteps();
    std::string waitStep();
    const ServerMessage& anyMessage(std::string_view channel);

    void fill(google::protobuf::Message& message);
    void fill(google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field, int items);
    std::string value(const google::protobuf::FieldDescriptor& field);
    std::int64_t number(const std::string& fieldName);
    std::string text();
    std::string damaged(std::string bytes);

    std::mt19937 m_random;
    /// How many values in a hundred are extreme, in the message that is being made.
    int m_wildness = 30;
};

} // namespace fuzz

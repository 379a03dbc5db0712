#pragma once

#include "tests/e2e/harness/GameTest.h"

#include <map>

namespace e2e {

/// The requests that reached the server, and the answers that a test put in place of the server's. Touched on the
/// server's thread only.
struct GameTest::Traffic {
    std::map<MessageId, std::vector<std::string>> requests;
    /// Null for a request that gets no answer.
    std::map<MessageId, std::shared_ptr<const google::protobuf::MessageLite>> answers;
};

} // namespace e2e

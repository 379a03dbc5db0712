#pragma once

#include "engine/base/Subscription.h"

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// Keeps the error lines that are logged while it lives, from any thread, and fails the test for those that nobody
/// took.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Takes the error lines that hold `text`, and says how many there were.
    int takeErrors(std::string_view text);
    /// Error lines that hold `text` do not count, whenever they come.
    void allow(std::string text);
    /// How many lines of any level held `text` so far.
    int count(std::string_view text) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_allowed;
    engine::Subscription m_reading;
};

} // namespace test

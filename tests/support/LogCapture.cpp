/*
 * Sorts logged lines into all lines and error lines under one mutex, as they may come from any
 * thread. Whatever is still among the errors at the end, after the allowed texts are taken out,
 * becomes a test failure.
 */
#include "tests/support/LogCapture.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace test {
namespace {

// The predicate holds only a view, so the text must outlive it.
auto holding(std::string_view text)
{
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

LogCapture::LogCapture()
    : m_reading(engine::readLog([this](std::string_view line) {
          const std::lock_guard lock(m_mutex);
          m_lines.emplace_back(line);
          if (line.starts_with("|* error *|"))
              m_errors.emplace_back(line);
      }))
{}

LogCapture::~LogCapture()
{
    // The reading ends first, because m_errors is walked below without the lock.
    m_reading.reset();
    for (const std::string& text : m_allowed)
        takeErrors(text);
    for (const std::string& line : m_errors)
        ADD_FAILURE() << "unexpected log line: " << line;
}

int LogCapture::takeErrors(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(std::erase_if(m_errors, holding(text)));
}

void LogCapture::allow(std::string text)
{
    m_allowed.push_back(std::move(text));
}

int LogCapture::count(std::string_view text) const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), holding(text)));
}

} // namespace test

// What the requests of one kind were about, for as long as their answers are out. Some answers carry nothing but a
// result, so they are paired with their requests by order. The friends modules hold these.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace social {

class Unanswered {
public:
    void sent(const std::string& subject) { m_subjects.push_back(subject); }
    void clear() { m_subjects.clear(); }

    /// The subject of the answer that has just come. To be called for a refusal too.
    std::optional<std::string> answered()
    {
        if (m_subjects.empty())
            return {};
        std::string subject = std::move(m_subjects.front());
        m_subjects.pop_front();
        return subject;
    }

private:
    std::deque<std::string> m_subjects;
};

} // namespace social

// Where a friends or chat module can be handed an outside observer and a session, neither of which it owns. The
// modules' own work goes through their built-in listener and their model's current session, whatever is set here.
#pragma once

namespace tools {
class Session;
}

namespace social {

template <class Observer>
class ModuleLinks {
public:
    void SetModelObserver(Observer* observer) { m_modelObserver = observer; }
    void SetSession(tools::Session* session) { m_session = session; }

protected:
    void clearLinks() { *this = {}; }

    Observer* m_modelObserver = nullptr;
    tools::Session* m_session = nullptr;
};

} // namespace social

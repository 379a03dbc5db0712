#pragma once

namespace tools::net {

/// The reference count of a connection, which starts at one and is kept on the main thread. Hold it in an `Owned`.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void AddRef() { ++m_references; }
    void Release()
    {
        if (--m_references == 0)
            destroy();
    }
    int GetRefNum() const { return m_references; }

protected:
    Counted() = default;
    virtual ~Counted() = default;
    virtual void destroy() { delete this; }

private:
    int m_references = 1;
};

} // namespace tools::net

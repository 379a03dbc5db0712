#include "engine/base/Ref.h"

namespace engine {

void Counted::release() const
{
    if (--m_count > 0)
        return;
    // The destructor may run code that takes a Ref to this object for a moment; that must not free it again.
    m_count = 1;
    delete this;
}

} // namespace engine

// Turns the events of the customer-service chat's edit box into notifications, whose object is the box.
#pragma once

#include "engine/ui/TextField.h"

struct EditBoxDelegateEx {
    using Notification = engine::Notification<engine::TextField>;

    static constexpr Notification kEditingDidBegin{"editBoxEditingDidBegin"};
    static constexpr Notification kTextChanged{"editBoxTextChanged"};
    static constexpr Notification kEditingDidEnd{"editBoxEditingDidEnd"};

    // The handler holds the box by reference and passes it on with each notification, which is how
    // an observer tells one box from another.
    static void attachTo(engine::TextField& box)
    {
        box.onEdit([&box](engine::EditEvent event) {
            switch (event) {
            case engine::EditEvent::Began: return post(kEditingDidBegin, box);
            case engine::EditEvent::Changed: return post(kTextChanged, box);
            case engine::EditEvent::Ended: return post(kEditingDidEnd, box);
            // Posts nothing, so observers learn of the return key only through whatever other
            // events the box raises.
            case engine::EditEvent::Returned: return;
            }
        });
    }
};

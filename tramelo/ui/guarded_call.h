#pragma once
// A dialog's own handlers run inside the event loop: a floating-point fault
// or another failure ends the handler in the default error box instead of
// escaping into Qt.
#include <exception>

#include "model/prompts.h"

namespace tramelo {

template <typename F>
void GuardedCall(TPrompts& prompts, F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        prompts.DefaultError(e.what());
    }
}

}  // namespace tramelo

#pragma once

#include "InputGuard.h"

// A window's handler that follows the user's changes as they are made (figures, sums and states
// worked out again at each key, a working copy stored as it is typed). Whoever calls it (a
// signal, a frame's change, the window itself), its body runs within TFollowingChanges: what it
// reads of a field that holds a refused text is the last taken value, and nothing stops.
template <typename Window> class TFollowingHandler
{
public:
    using Body = void (Window::*)();
    TFollowingHandler(Window* window, Body body) : FWindow(*window), FBody(body) {}
    TFollowingHandler(const TFollowingHandler&) = delete;
    TFollowingHandler& operator=(const TFollowingHandler&) = delete;

    void operator()() const
    {
        const TFollowingChanges following;
        (FWindow.*FBody)();
    }

private:
    Window& FWindow;
    Body FBody;
};

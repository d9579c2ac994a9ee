#pragma once

// Thrown to stop the action under way once the user was told why it cannot go on (a field it
// read holds a text its check refused). It is no error: the nearest catch drops it, and the
// program's event dispatch (TStoppingApplication) is the last one.
class TActionStop
{
};

// Runs a handler the program's own controls call as they change (a frame's OnChange): a stop in
// it ends the handler there, in the program's code rather than in Qt's that told of the change.
// False when it was stopped.
template <typename Handler> bool RunStoppable(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const TActionStop&) {
        return false;
    }
}

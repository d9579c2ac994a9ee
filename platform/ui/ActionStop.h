#pragma once

// Thrown to stop the action under way once the user was told why it cannot go on (a field it
// read holds a text its check refused). It is no error: the nearest catch drops it, and the
// program's event dispatch (TStoppingApplication) is the last one.
class TActionStop
{
};

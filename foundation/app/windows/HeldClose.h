#pragma once

#include <QString>

class QWidget;
class UiServices;

// A window that cannot go now, because work it started still runs (a transfer, a sign-in in the
// browser), says so on every way out, also when the program's close reaches it: the user hears
// which window holds and why, never a close refused in silence. With offer, the one way the work
// lets the window go ("Przerwać przesyłanie?"), the user may take it: true when they did.
bool TellHeldClose(UiServices& ui, const QWidget& window, const QString& why,
                   const QString& offer = {});

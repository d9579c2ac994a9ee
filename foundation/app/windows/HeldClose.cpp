/*
 * Joins the window's title and the reason into one sentence, then either tells it and returns
 * false, or asks the offer below it.
 */
#include "HeldClose.h"

#include "MessageBoxes.h"
#include "UiServices.h"

#include <QWidget>

using namespace Qt::StringLiterals;

bool TellHeldClose(UiServices& ui, const QWidget& window, const QString& why, const QString& offer)
{
    // One arg call fills both places in a single pass, so a "%2" inside the title stays as it is.
    const QString held =
        u"Okno „%1” nie może teraz zostać zamknięte: %2."_s.arg(window.windowTitle(), why);
    if (offer.isEmpty()) {
        NotifyMsg(ui, held + u" Zaczekaj, aż się zakończy."_s);
        return false;
    }
    // "Nie" is the default: a hurried Enter lets the work run on.
    return MsgBox(ui, held + u"\n\n"_s + offer,
                  MessageFlags::kYesNo | MessageFlags::kIconQuestion |
                      MessageFlags::kDefaultButton2) == kIdYes;
}

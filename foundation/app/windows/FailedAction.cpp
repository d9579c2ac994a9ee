/*
 * Both functions end in one message box: the one for an exception only builds the text and passes
 * it on.
 */
#include "FailedAction.h"

#include "BaseForm.h"
#include "Exception.h"
#include "MessageBoxes.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

void TellError(const QObject* where, const QString& text)
{
    static bool telling = false;
    if (telling)
        return;
    // Set before the message goes up, so an error told meanwhile returns above; the rollback
    // clears it on every exit, also by an exception.
    const QScopedValueRollback rollback(telling, true);
    if (UiServices* ui = TBaseForm::UiOf(where))
        ErrorMsg(*ui, text);
}

void TellFailed(const QObject* where, const Exception& error)
{
    QString text = u"Nie można wykonać polecenia z powodu błędu."_s;
    if (!error.Message().isEmpty())
        text += u"\n\nSzczegóły techniczne: "_s + error.Message();
    TellError(where, text);
}

#include "TypedField.h"

#include "MessageBoxes.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

void ShowPagesOf(QWidget& widget)
{
    for (QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
            else
                stack->setCurrentWidget(w);
        }
    }
}

bool SettleTypedFields(QWidget& root, UiServices* ui)
{
    TTypedField* first = nullptr;
    for (TTypedField* field : root.findChildren<TTypedField*>()) {
        // A window of its own under root (a dialog it made) settles its fields itself.
        if (field->Field().window() != root.window())
            continue;
        if (!field->Settle() && !first)
            first = field;
    }
    if (!first)
        return true;
    QWidget& widget = first->Field();
    ShowPagesOf(widget);
    widget.setFocus();
    if (ui) {
        const QString caption = first->FieldName();
        const QString reason = first->Refusal();
        ErrorMsg(
            *ui,
            caption.isEmpty()
                ? u"Nie zapisano: jedno z pól zawiera tekst, którego nie przyjęto. %1"_s.arg(reason)
                : u"Nie zapisano: pole „%1” zawiera tekst, którego nie przyjęto. %2"_s.arg(caption,
                                                                                           reason));
    }
    // Told again once the page it is on shows, so the note stands beside the field.
    first->Settle();
    return false;
}

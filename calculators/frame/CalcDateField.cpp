/*
 * Makes an editable date frame and gives its parts the object names the caller chose, so that they
 * can be found by those names.
 */
#include "CalcDateField.h"

#include "TDateFrame.h"

#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

TTDateFrame* NewCalcDateField(UiServices& ui, TCalendarWnd& calendar, QWidget* parent,
                              const QString& editName, const QString& buttonName)
{
    auto* frame = new TTDateFrame(ui, calendar, parent);
    frame->setObjectName(editName + u"Frame"_s);
    frame->EDate->setObjectName(editName);
    frame->BChange->setObjectName(buttonName);
    frame->SetEditable(true);
    return frame;
}

/*
 * Runs a search filter from a single edit box: typed or assigned text is kept lower-cased in
 * SearchText, and each such change is reported. The label and the box are placed by hand, so their
 * positions are worked out again whenever the window is resized or the description changes.
 */
#include "ListAutoSearchFilterWnd.h"
#include "NamedControls.h"
#include "StoppableSlot.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>

using namespace Qt::StringLiterals;

TListAutoSearchFilterWnd::TListAutoSearchFilterWnd(QWidget* parent)
    : ListFilterWidget(parent, false)
{
    setObjectName(u"ListAutoSearchFilterWnd"_s);
    SearchMode = true;
    AllowExcluded = false;
    ValuesLowerCase = true;
    EValue = NamedEdit(this, u"EValue"_s);
    setFocusProxy(EValue);
    setMinimumHeight(EValue->sizeHint().height());
    connect(EValue, &QLineEdit::textChanged, this, Stoppable(EValue, [this](const QString& text) {
                // SetValue writes to the box as well, which emits textChanged; without this check
                // one call would report two changes.
                if (Updating)
                    return;
                SearchText = text.toLower();
                FireChange();
            }));
    ArrangeControls();
}

QString TListAutoSearchFilterWnd::GetValue(unsigned index) const
{
    // Only index 0 carries the phrase; any other index starts from an empty text.
    QString value = index == 0 ? SearchText : QString();
    TransformValue(value);
    return value;
}

void TListAutoSearchFilterWnd::SetLocked(bool locked)
{
    LockControls(locked, {EValue, LDescription});
}

void TListAutoSearchFilterWnd::SetDescription(const QString& text)
{
    ListFilterWidget::SetDescription(text);
    ArrangeControls();
}

void TListAutoSearchFilterWnd::SetValue(const QString& text)
{
    Updating = true;
    EValue->setText(text);
    SearchText = text.toLower();
    Updating = false;
    // Reported even when the new text equals the old one, a case in which the box itself emits
    // nothing.
    FireChange();
}

void TListAutoSearchFilterWnd::ArrangeControls()
{
    LDescription->adjustSize();
    // A reported dpi of zero is replaced by 96, as the next line divides by it; at 96 the gap
    // after the label is 10 pixels.
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const int left = LDescription->width() + 960 / dpi;
    LDescription->move(0, (height() - LDescription->height()) / 2);
    // A label wider than the window would make the width negative, so it stops at 0.
    EValue->setGeometry(left, 0, qMax(0, width() - left), height());
}

void TListAutoSearchFilterWnd::resizeEvent(QResizeEvent* event)
{
    ListFilterWidget::resizeEvent(event);
    ArrangeControls();
}

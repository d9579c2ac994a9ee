/*
 * Runs a small header button whose filter state is a set of ticked and unticked column values.
 * Offered values may wait as a function in FPendingValues, and the methods that change ticks or
 * open the picker load them first, or they would work on an old list. After a change the values
 * are split by state again and the glyph is refreshed. SetValue and a confirmed pick fire the
 * change, while ClearValue, RestoreState and new items stay silent.
 */
#include "ListHeaderMultifilterWnd.h"

#include "ListMultifilterPickerWnd.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// 9 × 9 glyphs: a hollow funnel while nothing is unticked, a filled one while filtering.
QIcon Glyph(bool filtering)
{
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QPolygon funnel(
        {QPoint(0, 0), QPoint(8, 0), QPoint(5, 4), QPoint(5, 8), QPoint(3, 8), QPoint(3, 4)});
    painter.setPen(Qt::black);
    painter.setBrush(filtering ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter.drawPolygon(funnel);
    return QIcon(pixmap);
}

} // namespace

TListHeaderMultifilterWnd::TListHeaderMultifilterWnd(TListMultifilterPickerWnd& picker,
                                                     UiServices& ui, QWidget* parent)
    : ListFilterWidget(parent, false), FPicker(picker), FUi(ui)
{
    setObjectName(u"ListHeaderMultifilterWnd"_s);
    // Lets the matching walk the unticked values when they are fewer than the ticked ones.
    UseExcluded = true;
    // The base class creates the label in any case; here the description is kept in a string
    // instead.
    LDescription->hide();
    SpeedButton = new QToolButton(this);
    SpeedButton->setObjectName(u"SpeedButton"_s);
    SpeedButton->setGeometry(0, 0, 13, 13);
    SpeedButton->setIconSize(QSize(9, 9));
    setFixedSize(13, 13);
    connect(SpeedButton, &QToolButton::clicked, this, &TListHeaderMultifilterWnd::SpeedButtonClick);
    UpdateGlyph();
}

QString TListHeaderMultifilterWnd::GetValue(unsigned index) const
{
    // With 3 ticked values, indexes 0 to 2 give a name and 3 gives an empty text.
    return int(index) < Values.GetCheckedCount() ? Values.GetCheckedItem(index)->Name : QString();
}

QString TListHeaderMultifilterWnd::GetExcludedValue(unsigned index) const
{
    return int(index) < Values.GetUncheckedCount() ? Values.GetUncheckedItem(index)->Name
                                                   : QString();
}

void TListHeaderMultifilterWnd::LoadValues(const TSelectResult& result, int columnId)
{
    FPendingValues = nullptr;
    QStringList values;
    GetColumnValues(result, columnId, values);
    SetItems(values);
}

void TListHeaderMultifilterWnd::TakeOfferedValues(const std::function<QStringList()>& values)
{
    FPendingValues = values;
    // With a value unticked the filter is on and the matching reads Values, so the new list cannot
    // wait.
    if (GetExcludedCount() != 0)
        LoadPendingValues();
}

void TListHeaderMultifilterWnd::LoadPendingValues()
{
    // The member is emptied before the call, so the walk runs once and a nested call finds nothing
    // pending.
    if (const auto values = std::exchange(FPendingValues, nullptr))
        SetItems(values());
}

void TListHeaderMultifilterWnd::SetItems(const QStringList& list)
{
    // A function still waiting would overwrite this list at the next LoadPendingValues, so it is
    // dropped.
    FPendingValues = nullptr;
    Values.LoadItems(list, true);
    Values.SplitByState();
    UpdateGlyph();
}

void TListHeaderMultifilterWnd::SetValue(const QString& text)
{
    LoadPendingValues();
    Values.CheckName(text);
    Values.SplitByState();
    UpdateGlyph();
    FireChange();
}

void TListHeaderMultifilterWnd::ClearValue()
{
    LoadPendingValues();
    Values.UncheckAll();
    Values.SplitByState();
    UpdateGlyph();
}

void TListHeaderMultifilterWnd::UpdateGlyph()
{
    GlyphIndex = GetExcludedCount() != 0 ? 1 : 0;
    SpeedButton->setIcon(Glyph(GlyphIndex == 1));
}

void TListHeaderMultifilterWnd::RestoreState(const QStringList& values, unsigned total, bool ticked)
{
    // The saved state is applied to the loaded list; loading afterwards would replace what was
    // restored.
    LoadPendingValues();
    Values.ApplySavedState(values, total, ticked, true);
    Values.SplitByState();
    UpdateGlyph();
}

void TListHeaderMultifilterWnd::SpeedButtonClick()
{
    LoadPendingValues();
    // On false the glyph stays as it is and no change is fired.
    if (!FPicker.RunFor(*SpeedButton, Values, FUi))
        return;
    Values.SplitByState();
    UpdateGlyph();
    FireChange();
}

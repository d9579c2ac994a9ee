#pragma once

#include "ListFilterWidget.h"

class QLabel;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

// A range of days; reports the earlier and the later date as "yyyy-mm-dd".
class TListDateRangeFilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    TListDateRangeFilterWnd(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);

    unsigned GetValueCount() const override { return 2; }
    QString GetValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void LoadValues(const TSelectResult&, int) override {}
    // Two "yyyy-mm-dd" dates joined by ";"; anything shorter changes nothing.
    void SetValue(const QString& text) override;
    void ClearValue() override {}
    virtual void DateChanged(TTDateFrame* sender);

    TTDateFrame* StartDate;
    TTDateFrame* EndDate;
    QLabel* Label1;
};

#pragma once

#include "DateTime.h"

#include <QFrame>

#include <functional>

class QLabel;
class QToolButton;
class UiServices;

// A date with hour and minute in a list cell, with a button that opens the time calendar.
class TSmartListDateTimeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TSmartListDateTimeFrame(UiServices& ui, QWidget* parent = nullptr);

    TDateTime Date() const { return FDate; }
    // Raises OnDateChange, also for a value from code.
    virtual void SetDate(TDateTime value);
    // " date hh:nn"; empty for 0.
    virtual QString Format(TDateTime value) const;
    virtual void SetAlignment(Qt::Alignment value);
    void Enable(bool value);
    void SBDateClick();

    QLabel* DatePanel;
    QToolButton* SBDate;
    std::function<void(TSmartListDateTimeFrame* sender, TDateTime dateTime)> OnDateChange;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    UiServices& FUi;
    TDateTime FDate;
};

#pragma once

#include "DateTime.h"

#include <QFrame>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class UiServices;

// A date in a list cell: the date typed as in a date field (refused as one refuses it) and a
// button that opens the date calendar on it; in continuous mode the month and year only, shown.
class TSmartListDateFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TSmartListDateFrame(UiServices& ui, QWidget* parent = nullptr);

    TDateTime Date() const { return FDate; }
    // Raises OnDateChange, also for a value from code.
    virtual void SetDate(TDateTime value);
    bool Continuous() const { return FContinuous; }
    virtual void SetContinuous(bool value);
    bool ShowContinuous() const { return FShowContinuous; }
    void SetShowContinuous(bool value);
    virtual void SetAlignment(Qt::Alignment value);
    virtual QString FormatDate(TDateTime value) const;
    void SetEnabled(bool value);

    void SBDateOfSaleClick();
    void SBContinuousClick();
    // Leaving the typed date (focus, Enter): a date taken is the cell's.
    void EDateExit();

    QLineEdit* EDate;
    QLabel* DatePanel;
    QToolButton* SBDateOfSale;
    QToolButton* SBContinuous;
    std::function<void(TSmartListDateFrame* sender, TDateTime date)> OnDateChange;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefreshInterface();
    // The date shown in the field; unless overRefused, not over a refused text of the user's.
    void ShowDate(bool overRefused = false);

    UiServices& FUi;
    TDateTime FDate;
    bool FContinuous = false;
    bool FShowContinuous = false;
    bool FClearing = false;
};

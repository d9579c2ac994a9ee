#pragma once

#include "DateTime.h"
#include "FollowingHandler.h"

#include <QFrame>

#include <functional>

class QLineEdit;
class QToolButton;
class TCalendarWnd;
class UiServices;

// One date: a text field, a calendar button and an optional clear button. The date 0 is the
// empty date, shown as an empty field.
class TTDateFrame : public QFrame
{
    Q_OBJECT
    // The date the frame shows as its window last took it: what a stopped change puts back
    // (StoppableSlot.h).
    Q_PROPERTY(double shownDate READ ShownDate WRITE SetDate USER true)
public:
    TTDateFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);
    // The field's leaving as the frame goes (its focus cleared) reaches no handler of a frame
    // already half destroyed.
    ~TTDateFrame() override;

    virtual void SetDate(TDateTime value);
    virtual void SetEditable(bool value);
    virtual void UpdateLayout();
    virtual void SetClearVisible(bool value);
    // The frame's controls follow it.
    void SetEnabled(bool value);

    void BChangeClick();
    void BClearClick();
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TTDateFrame> EDateChange{this, &TTDateFrame::FollowEDateChange};
    void FollowEDateChange();
    // Leaving the field.
    void EDateExit();

    // The date the window stores, computes or prints from. While the field holds a text its
    // check refused, the read stops the action that reads it, as every typed field's reader does
    // (TakenText); a view that follows the typing (TFollowingChanges) gets the date last taken.
    TDateTime TakenDate() const;
    TDateTime ShownDate() const { return FDate; }

    QLineEdit* EDate;
    QToolButton* BChange;
    QToolButton* BClear;
    std::function<void(TTDateFrame* sender)> OnChange;
    bool Editable = false;
    bool Updating = false;
    bool ClearVisible = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FireChange();

    TDateTime FDate;
    UiServices& FUi;
    TCalendarWnd& FCalendar;
    // The date last set, picked or left in the field: what a refused text leaves in force.
    TDateTime FTakenDate;
};

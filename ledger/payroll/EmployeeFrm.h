#pragma once

#include "DateTime.h"
#include "FollowingHandler.h"
#include <QFrame>

#include <QString>

class QLabel;
class QLineEdit;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class TEmployee;
}

// The employee's personal data and address. The date of birth is typed or picked; a PESEL typed
// fills it when it is empty or came from the previous PESEL, and a date that differs from the
// PESEL's is kept with the PESEL's date shown beside it.
class TEmployeeFrame : public QFrame
{
    Q_OBJECT
public:
    TEmployeeFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);
    virtual void ShowValues();
    virtual void StoreValues();
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TEmployeeFrame> EPeselEdited{this, &TEmployeeFrame::FollowEPeselEdited};
    void FollowEPeselEdited();

    // Set by the window; not owned.
    Lgdataspace::TEmployee* FEmployee = nullptr;
    QLineEdit* EFirstName;
    QLineEdit* ELastName;
    QLineEdit* ENip;
    QLineEdit* EPesel;
    QLineEdit* EState;
    QLineEdit* EVoivodship;
    QLineEdit* ECounty;
    QLineEdit* ECommune;
    QLineEdit* EStreet;
    QLineEdit* EHouse;
    QLineEdit* EFlat;
    QLineEdit* ECity;
    QLineEdit* EZip;
    QLineEdit* EPost;
    TTDateFrame* BirthDateFrame;
    QLabel* LPeselBirthDate;

private:
    void ShowPeselBirthDate();

    // The date of birth a PESEL offered last: the shown date follows the PESEL while it is this.
    TDateTime FOfferedBirthDate = 0;
};

#pragma once

#include <QFrame>

class QLineEdit;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class TEmployee;
}

// The employee's personal data and address.
class TEmployeeFrame : public QFrame
{
    Q_OBJECT
public:
    TEmployeeFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);
    virtual void ShowValues();
    virtual void StoreValues();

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
};

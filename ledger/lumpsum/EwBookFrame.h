#pragma once

#include "BookPeriodFrame.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class TDefaultEwRateFrame;

namespace Lgdataspace {
class TEwBook;
}

// The settings of one lump-sum record on the "Ewidencja" page: year, first month, a start
// elsewhere earlier in the year with its opening amounts by rate, the default rate of automatic
// postings and whether VAT is kept with the record. The period is editable only while the record
// is new.
class TEwBookFrame : public BookPeriodFrame
{
    Q_OBJECT
public:
    explicit TEwBookFrame(QWidget* parent = nullptr);

    virtual void UpdateControlStates();
    virtual void LoadControls();
    virtual void StoreControls();
    // Why the page cannot be stored as typed; empty when it can.
    QString InputError() const;

    void RBHasExternalPredecessorClick();

    Lgdataspace::TEwBook* Book = nullptr; // not owned

    // In the rates' order (3 to 17 per cent).
    std::array<QLineEdit*, 9> AmountEdits{};
    std::array<QLabel*, 9> AmountLabels{};
    QLabel* LInitialSkipFromHealth;
    QLineEdit* EInitialSkipFromHealth;
    QLabel* LInitialItemPos;
    QLineEdit* EInitialItemPos;
    TDefaultEwRateFrame* DefaultEwRateFrame;
    QCheckBox* CBVatTaxable;
};

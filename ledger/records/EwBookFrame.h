#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TDefaultEwRateFrame;

namespace Lgdataspace {
class TEwBook;
}

// The settings of one lump-sum record on the "Ewidencja" page: year, first month, a start
// elsewhere earlier in the year with its opening amounts by rate, the default rate of automatic
// postings and whether VAT is kept with the record. The period is editable only while the record
// is new.
class TEwBookFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TEwBookFrame(QWidget* parent = nullptr);

    virtual void UpdateControlStates();
    virtual void LoadControls();
    virtual void StoreControls();

    void RBHasExternalPredecessorClick();

    Lgdataspace::TEwBook* Book = nullptr; // not owned

    QSpinBox* UDYear;
    QComboBox* CBFirstMonth;
    QRadioButton* RBNoExternalPredecessor;
    QRadioButton* RBHasExternalPredecessor;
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

#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace Lgdataspace {
class TBook;
}

// The year, the first month and how the record starts, heading the settings page of a book and
// of a lump-sum record alike.
struct BookPeriodControls
{
    QSpinBox* UDYear;
    QComboBox* CBFirstMonth;
    QRadioButton* RBNoExternalPredecessor;
    QRadioButton* RBHasExternalPredecessor;

    void SetEnabled(bool enabled) const;
};

// Adds the period controls to frame's layout: the year picker over firstYear to lastYear, the
// twelve months and the two start options with their texts, the first one chosen.
BookPeriodControls AddBookPeriodControls(QWidget& frame, QVBoxLayout& layout, int firstYear,
                                         int lastYear, const QString& fromStart,
                                         const QString& continued);

// The general settings of one book on the "Księga" page: year, first month, a continuation of a
// book kept elsewhere with its opening values, and whether VAT is kept with the book. The period
// is editable only while the book is new.
class TBookFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TBookFrame(QWidget* parent = nullptr);

    void UpdateEnabled();
    void LoadFromBook();
    void SaveToBook();

    Lgdataspace::TBook* FBook = nullptr; // not owned

    QSpinBox* UDYear;
    QComboBox* CBFirstMonth;
    QRadioButton* RBNoExternalPredecessor;
    QRadioButton* RBHasExternalPredecessor;
    std::array<QLabel*, 9> OpeningLabels{};
    std::array<QLineEdit*, 9> OpeningEdits{}; // the eight amounts, then the first position
    QCheckBox* CBVatTaxable;
};

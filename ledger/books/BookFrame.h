#pragma once

#include "BookPeriodFrame.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Lgdataspace {
class TBook;
}

// The general settings of one book on the "Księga" page: year, first month, a continuation of a
// book kept elsewhere with its opening values, and whether VAT is kept with the book. The period
// is editable only while the book is new.
// The edit of the first entry number of a book that continues another: a whole number from 1 to
// kLastInitialItemPos, any other refused beside it.
QLineEdit* NewInitialItemPosEdit(QWidget* parent, const QString& name);

class TBookFrame : public BookPeriodFrame
{
    Q_OBJECT
public:
    explicit TBookFrame(QWidget* parent = nullptr);

    void UpdateEnabled();
    // The opening values' labels name the columns of the book form of the year.
    void ShowColumnNumbers(int year);
    void LoadFromBook();
    void SaveToBook();
    // Why the page cannot be stored as typed; empty when it can.
    QString InputError() const;

    Lgdataspace::TBook* FBook = nullptr; // not owned

    std::array<QLabel*, 9> OpeningLabels{};
    std::array<QLineEdit*, 9> OpeningEdits{}; // the eight amounts, then the first position
    QCheckBox* CBVatTaxable;
};

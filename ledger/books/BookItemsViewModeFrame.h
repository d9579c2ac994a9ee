#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;

namespace Lgdataspace {
class TBook;
}

// The book window's choice between the book view and the VAT view of its entry grid.
class TBookItemsViewModeFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TBookItemsViewModeFrame(QWidget* parent = nullptr);

    bool IsVatAvailable() const;
    bool IsVatView() const;
    // "PKPiR" selected; the choice open only for a book kept with VAT.
    void Reset();

    Lgdataspace::TBook* FBook = nullptr; // not owned
    std::function<void()> OnSelect;
    QComboBox* CBOptions;
};

// The view-mode frames' one control: the drop-down list "CBOptions" of items filling frame, the
// first item chosen.
QComboBox* AddViewModeOptions(QWidget& frame, const QStringList& items);

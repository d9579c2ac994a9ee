#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

namespace Lgdataspace {
class TEwBook;
}

// The record window's choice between the lump-sum view and the VAT view of its entry grid.
class TEwBookItemsViewModeFrame : public QWidget
{
    Q_OBJECT
public:
    // The entry grid's view modes.
    static constexpr int kNoView = 0;
    static constexpr int kVatView = 1;
    static constexpr int kEwBookView = 2;

    explicit TEwBookItemsViewModeFrame(QWidget* parent = nullptr);

    virtual bool IsVatTaxable() const;
    virtual int GetViewMode() const;
    // "Ryczałt" chosen; the choice open only for a record kept with VAT.
    virtual void Reset();

    Lgdataspace::TEwBook* Book = nullptr; // not owned
    // Fired when the user picks an item.
    std::function<void(TEwBookItemsViewModeFrame*)> OnChange;
    QComboBox* CBOptions;
};

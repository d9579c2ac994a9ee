#pragma once

#include "Ksef2InvoicesMetadataModel.h"

#include <QFrame>

#include <functional>

class QTableView;

// The list of invoice metadata the e-invoice import shows: optional check boxes, a filter of
// the caller's, columns that share the width by fixed weights. Events come only from the user,
// never while the frame itself refills or checks.
class TKsef2InvoicesMetadataFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TKsef2InvoicesMetadataFrame(QWidget* parent = nullptr);

    virtual void SetCheckboxes(bool value);
    virtual bool GetCheckboxes() const;
    // The n-th checked record in list order (from 0); null when fewer are checked.
    virtual const TKsefInvoiceMetadata* GetCheckedItem(int n) const;
    virtual int GetCheckedCount() const;
    virtual const TKsefInvoiceMetadata* GetSelectedItem() const;
    virtual void ResizeColumns();
    virtual int GetColumnWeightCount() const;
    virtual double GetColumnWeight(int i) const;
    virtual Qt::Alignment GetColumnAlignment(int i) const;
    virtual QString GetColumnCaption(int i) const;
    virtual int GetItemCount() const;
    virtual const TKsefInvoiceMetadata* GetItem(int i) const;
    virtual void Refill();
    virtual void Clear();
    virtual void CheckAll();
    virtual void UncheckAll();
    virtual bool IsItemSelected(int i) const;
    virtual bool IsItemChecked(int i) const;

    void SetSource(const std::vector<TKsefInvoiceMetadata>* source) { FModel.SetSource(source); }
    void SetFilter(Ksef2InvoicesMetadataModel::Filter filter)
    {
        FModel.SetFilter(std::move(filter));
    }

    std::function<void(TKsef2InvoicesMetadataFrame* sender, int row)> OnItemSelected;
    std::function<void(TKsef2InvoicesMetadataFrame* sender, int row)> OnItemChecked;

    QTableView* InvoicesMetadataListView;

protected:
    // Every resize of the list shares its width out anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ksef2InvoicesMetadataModel FModel;
    bool FFilling = false;
};

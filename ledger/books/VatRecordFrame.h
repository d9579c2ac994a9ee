#pragma once

#include <QFrame>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class TCalendarWnd;
class TTDateFrame;
class TVatDocumentTypeFrame;
class TVatItemsFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;
class UiServices;

namespace Lgdataspace {
class TVatRecord;
}

// The VAT part of an entry: how it is settled, its dates, document kind and lines. It reads the
// record into its controls and writes them back when its window asks; it checks nothing.
class TVatRecordFrame : public QFrame
{
    Q_OBJECT
public:
    TVatRecordFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual void DoChange();
    virtual void QualificationChanged();
    virtual void DocumentTypeChanged();
    virtual QString GetKsefNumber() const;
    virtual void LoadFromRecord();
    virtual void StoreToRecord(bool quiet);
    virtual void SetDates(double date);
    virtual void RefreshAfterSettlement();
    virtual void KsefNumberChanged();
    void CBSkipVatAccountingClick();
    void BSpecialVatQualificationsClick();

    Lgdataspace::TVatRecord* FRecord = nullptr; // not owned
    std::function<void(TVatRecordFrame* sender)> OnChange;
    // The markings windows; the program installs them.
    std::function<void(Lgdataspace::TVatRecord& record, QWidget* parent)> EditSpecialMarkings;

    QCheckBox* CBSkipVatAccounting;
    QLabel* LVatQualification;
    TVatQualificationFrame* VatQualificationFrame;
    TVatItemsFrame* VatItemsFrame;
    QPushButton* BSpecialVatQualifications;
    QLabel* LVatDate;
    TTDateFrame* VatDateFrame;
    QLabel* LInvoiceDate;
    TTDateFrame* InvoiceDateFrame;
    QLabel* LReceptionDate;
    TTDateFrame* ReceptionDateFrame;
    QLabel* LDateOfSale;
    TTDateFrame* DateOfSaleFrame;
    QLabel* LVatSalesType;
    TVatSalesTypeFrame* VatSalesTypeFrame;
    QLabel* LVatDocumentType;
    TVatDocumentTypeFrame* VatDocumentTypeFrame;

private:
    bool FSettingKind = false;
};

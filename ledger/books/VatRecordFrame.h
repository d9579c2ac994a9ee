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
    // The entry's contractor changed (another one picked): an import of services takes the
    // art. 28b marking that fits the contractor's VAT number.
    void ContractorChanged();
    // The contractor's VAT number was edited: the marking follows it only when the number comes
    // to carry another member state's prefix or loses it; keys that keep the prefix as it was
    // leave the marking the user chose.
    void ContractorVatIdChanged();
    void CBSkipVatAccountingClick();
    void BSpecialVatQualificationsClick();

    Lgdataspace::TVatRecord* FRecord = nullptr; // not owned
    std::function<void(TVatRecordFrame* sender)> OnChange;
    // The markings windows; the program installs them.
    std::function<void(Lgdataspace::TVatRecord& record, QWidget* parent)> EditSpecialMarkings;
    // The contractor's VAT number as the entry window shows it; none where there is no contractor.
    std::function<QString()> ContractorVatId;

    QCheckBox* CBSkipVatAccounting;
    QLabel* LVatQualification;
    TVatQualificationFrame* VatQualificationFrame;
    TVatItemsFrame* VatItemsFrame;
    QPushButton* BSpecialVatQualifications;
    // Which JPK fields an import of services goes to; hidden for other qualifications.
    QLabel* LImportOfServices;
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
    void ApplyImportOfServicesDefault();
    void ShowImportOfServicesCase();
    QString ContractorState() const;

    bool FSettingKind = false;
    // The member state of the contractor's VAT number when the marking last followed it.
    QString FContractorState;
};

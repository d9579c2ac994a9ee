#pragma once

#include "ObjectBaseWndEx.h"

#include <functional>
#include <memory>

struct EwBookItemTemplateValues;
class LumpSumAmountEdits;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TCustomerFrame;
class TVatItemsFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;

namespace Lgdataspace {
class TEwBookItemTemplate;
class TVatRecord;
} // namespace Lgdataspace

// Edits one lump-sum entry template: its name and the entry values a new entry takes from it.
class TEwBookItemTemplateWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    TEwBookItemTemplateWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                           QWidget* parent = nullptr);
    ~TEwBookItemTemplateWnd() override;

    void ShowObject(bool initial) override;    // LoadControls
    bool ApplyControls(bool forSave) override; // StoreControls
    bool SaveObject(bool closing) override;
    virtual void UpdateControlStates();
    virtual void VatQualificationChanged();
    virtual void VatItemsChanged();
    using TObjectBaseWndEx::UpdateControls;

    // Writes the company's data file after each stored template; none in tests that need no file.
    std::function<void()> SaveDatabase;
    // The special VAT markings window over parent; the record takes the markings on OK.
    std::function<void(Lgdataspace::TVatRecord& record, QWidget* parent)> EditSpecialMarkings;

    // Forgets the object handed in, before its owner frees it.
    void ReleaseObject();
    void FormShow();
    void CBUndefinedCustomerClick();
    void CBSkipVatAccountingClick();
    void BSpecialVatQualificationsClick();

    Lgdataspace::TEwBookItemTemplate* FTemplate = nullptr; // not owned
    bool FLoading = false;

    QTabWidget* PageControl;
    QWidget* TSTemplate;
    QLineEdit* ETemplateName;
    std::unique_ptr<LumpSumAmountEdits> AmountEdits;
    QLineEdit* ERemarksAmount;
    QLineEdit* ERemarks;
    QCheckBox* CBSkipFromBook;
    QCheckBox* CBSkipFromHealth;
    TCustomerFrame* CustomerFrame;
    QCheckBox* CBUndefinedCustomer;
    QLabel* LVatQualification;
    TVatQualificationFrame* VatQualificationFrame;
    QLabel* LVatSalesType;
    TVatSalesTypeFrame* VatSalesTypeFrame;
    QCheckBox* CBSkipVatAccounting;
    QPushButton* BSpecialVatQualifications;
    TVatItemsFrame* VatItemsFrame;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    EwBookItemTemplateValues ReadControls() const;
};

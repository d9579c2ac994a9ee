#pragma once

#include "ObjectBaseWndEx.h"

#include <functional>

struct BookItemTemplateValues;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TBookAccountFrame;
class TCustomerFrame;
class TSpecialVatQualifications_v17Wnd;
class TVatItemsFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;

namespace Lgdataspace {
class TBookItemTemplate;
}

// Edits one entry template: its name and the entry values a new entry takes from it.
class TBookItemTemplateWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    // The markings window is the program's and outlives this one.
    TBookItemTemplateWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                         TSpecialVatQualifications_v17Wnd& markingsWnd, QWidget* parent = nullptr);
    ~TBookItemTemplateWnd() override;

    void ShowObject(bool initial) override;
    bool ApplyControls(bool forSave) override; // StoreControls
    bool SaveObject(bool closing) override;
    virtual void UpdateControls();
    virtual void QualificationChanged();
    virtual void VatItemsStoreRequest();
    virtual void AccountChanged();
    using TObjectBaseWndEx::UpdateControls;

    // Writes the company's data file after each stored template; none in tests that need no file.
    std::function<void()> SaveDatabase;

    // Forgets the object handed in, before its owner frees it.
    void ReleaseObject();
    void FormShow();
    void CBUndefinedCustomerClick();
    void CBSkipVatAccountingClick();
    void BSpecialVatQualificationsClick();

    Lgdataspace::TBookItemTemplate* FTemplate = nullptr; // not owned
    bool FUpdating = false;

    QTabWidget* PageControl;
    QWidget* TSTemplate;
    QLineEdit* ETemplateName;
    QLineEdit* EEventDescription;
    QLineEdit* EAmount;
    TBookAccountFrame* BookAccountFrame;
    QLabel* LResearchAndDevelopmentDescription;
    QLineEdit* EResearchAndDevelopmentDescription;
    QLineEdit* ERemarks;
    QCheckBox* CBInvestment;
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
    BookItemTemplateValues ReadControls() const;

    TSpecialVatQualifications_v17Wnd& FMarkingsWnd;
};

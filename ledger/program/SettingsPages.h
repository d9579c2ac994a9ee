#pragma once

#include "AppSettingsFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class TBookAccountFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;
class TCalendarWnd;
class TCompanyFrame;
namespace Lgdataspace {
class TCompany;
}
class QLineEdit;
class QPushButton;
class QToolButton;
class TMySettings;
class TPageLayoutFrame;
class TSeqNoModeFrame;
class TSeqNoTemplatesWnd;
class UiServices;

// The pages of the main program's settings window. Each shows the lent settings object in
// LoadSettings and writes its controls back in SaveSettings; nothing is written before that.

// The company's data; the page edits a company object of its own between load and save.
class TSettingsPageCompany : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageCompany(TMySettings& settings, UiServices& ui, QWidget* parent = nullptr);
    ~TSettingsPageCompany() override;
    void LoadSettings() override;
    void SaveSettings() override;
    TCompanyFrame* CompanyFrame;

private:
    TMySettings& FSettings;
    std::unique_ptr<Lgdataspace::TCompany> FCompany;
    TCalendarWnd* FCalendar; // owned by the page
};

// The book's default entry (accounts, VAT qualifications, sales type, rate) and its printout.
class TSettingsPageBook : public TAppSettingsFrame
{
    Q_OBJECT
public:
    // year: whose book form numbers the columns of the account choices.
    TSettingsPageBook(TMySettings& settings, int year, QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    TBookAccountFrame* SalesBookAccountFrame;
    TBookAccountFrame* PurchaseBookAccountFrame;
    TVatQualificationFrame* SalesVatQualificationFrame;
    TVatQualificationFrame* PurchaseVatQualificationFrame;
    TVatSalesTypeFrame* VatSalesTypeFrame;
    QComboBox* CBTaxRate;
    TPageLayoutFrame* BookPageLayoutFrame;

private:
    TMySettings& FSettings;
};

// The lump-sum record's default entry and its printout.
class TSettingsPageEwBook : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageEwBook(TMySettings& settings, QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    TVatQualificationFrame* EwSalesVatQualificationFrame;
    TVatQualificationFrame* EwPurchaseVatQualificationFrame;
    QCheckBox* CBEwVatPurchaseSkipInBook;
    TVatSalesTypeFrame* EwVatSalesTypeFrame;
    QComboBox* CBEwTaxRate;
    TPageLayoutFrame* EwBookPageLayoutFrame;

private:
    TMySettings& FSettings;
};

// The numbering of the documents the program issues and the internal receipts' printout.
class TSettingsPageDocuments : public TAppSettingsFrame
{
    Q_OBJECT
public:
    // templates edits the numbering templates; it is the program's and outlives the page.
    TSettingsPageDocuments(TMySettings& settings, UiServices& ui, TSeqNoTemplatesWnd& templates,
                           QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    // The templates matter only to automatic numbering.
    void UpdateTemplatesButton();
    void BSerialNoTemplatesClick();
    TSeqNoModeFrame* SeqNoModeFrame;
    QPushButton* BSerialNoTemplates;
    TPageLayoutFrame* InternalReceiptPageLayoutFrame;

private:
    TMySettings& FSettings;
    UiServices& FUi;
    TSeqNoTemplatesWnd& FTemplates;
};

class TSettingsPageDeclarations : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageDeclarations(TMySettings& settings, QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    QLineEdit* EVat7TaxOffice;
    QLineEdit* EVat7FirstName;
    QLineEdit* EVat7LastName;
    QLineEdit* EVat7Phone;

private:
    TMySettings& FSettings;
};

class TSettingsPageRecords : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageRecords(TMySettings& settings, QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    TPageLayoutFrame* FixedAssetsPageLayoutFrame;
    TPageLayoutFrame* CashRegisterPageLayoutFrame;
    TPageLayoutFrame* EquipmentPageLayoutFrame;

private:
    TMySettings& FSettings;
};

class TSettingsPageDatabase : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageDatabase(TMySettings& settings, QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    void CBDoAutobackupClick();
    QCheckBox* CBDoAutobackup;
    QCheckBox* CBCompressAutobackup;
    QCheckBox* CBCustomersAutoSave;

private:
    TMySettings& FSettings;
};

class TSettingsPageFv : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageFv(TMySettings& settings, UiServices& ui, QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    void SBFvDirectoryClick();
    void BAutoSearchFvDirectoryClick();
    void BVerifyFvDirectoryClick();
    // The system keeps no list of installed programs to search: nothing is found.
    bool FindFolderInRegistry() { return false; }
    QLineEdit* EFvDirectory;
    QToolButton* SBFvDirectory;
    QPushButton* BAutoSearchFvDirectory;
    QPushButton* BVerifyFvDirectory;

private:
    TMySettings& FSettings;
    UiServices& FUi;
};

class TSettingsPageWm : public TAppSettingsFrame
{
    Q_OBJECT
public:
    TSettingsPageWm(TMySettings& settings, QWidget* parent = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    void BDefaultServerClick();
    QLineEdit* EServerPath;
    QLineEdit* EServerPort;
    QCheckBox* CBServerUseSSL;
    QPushButton* BDefaultServer;

private:
    TMySettings& FSettings;
};

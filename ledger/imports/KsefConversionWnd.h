#pragma once

#include "BaseForm.h"
#include "InvoiceConverters.h"
#include "KsefConversionRules.h"
#include "UiServices.h"

class Ksef2Commands;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class TBookAccountFrame;
class TDefaultEwRateFrame;
class TKsef2InvoicesMetadataSubjectTypeFrame;
class TKsefSettingsWnd;
class TMySettings;
class UiServices;

namespace Lgdataspace {
class TBookMonth;
class TEwBookMonth;
} // namespace Lgdataspace

// "Import faktur z Krajowego Systemu e-Faktur": the source (on line or XML files), the period,
// the subject role and invoice kinds, or the files and their side; the books and accounts to
// post into; the KSeF authentication commands and settings. It converts nothing itself.
class TKsefConversionWnd : public TBaseForm
{
    Q_OBJECT
public:
    TKsefConversionWnd(UiServices& ui, Ksef2Commands& commands, TKsefSettingsWnd& settingsWnd,
                       TMySettings& settings, QWidget* parent = nullptr);

    // Set one before Prepare; not owned.
    Lgdataspace::TBookMonth* FBookMonth = nullptr;
    Lgdataspace::TEwBookMonth* FEwBookMonth = nullptr;

    virtual void UpdateInterface();
    // Files already listed (the same full name) are skipped; a file that cannot be opened stops
    // the batch with EFOpenError, those added before it stay.
    virtual void AddFiles(const QStringList& fullNames);
    virtual void DeleteSelectedFiles();
    virtual void AskDeleteSelectedFiles();
    virtual void ClearFiles();
    virtual void AskClearFiles();
    virtual void AddFileListItem(const TFileInfo& info);
    virtual int GetSourceType() const;
    virtual bool GetBookIntoPit() const;
    virtual int GetPitBookingMethod() const;
    virtual bool GetBookIntoVat() const;
    virtual int GetVatBookingMethod() const { return 2; }
    virtual int GetFilesCount() const;
    virtual double GetEwRate() const;
    virtual int GetSalesAccount() const;
    virtual int GetPurchaseAccount() const;
    virtual int GetSubjectType() const;
    virtual TDateTime GetDateFrom() const;
    virtual TDateTime GetDateTo() const;
    virtual int GetTargetType() const;
    virtual bool GetFilesAreOwn() const;
    virtual bool GetFilesAreForeign() const;
    virtual std::uint8_t GetInvoiceKinds() const;
    virtual void Prepare();
    virtual void GetFilePaths(QStringList& paths) const;
    // Every answer at once, for the converter; the VAT choice only for a VAT-taxable book.
    KsefConversionOptions Options() const;

    void BKsefSettingsClick();
    void BKsefAuthenticationClick();
    void popCreateNewKsefAuthenticationClick();
    void popRestoreKsefAuthenticationClick();
    void popWipeKsefAuthenticationClick();
    void popRevokeKsefAuthenticationClick();
    void BAddNewFilesClick();
    void BDeleteSelectedFilesClick();
    void BClearFilesClick();
    void BNextClick();
    void BCancelClick() { done(2); }

    QGroupBox* GBSource;
    QToolButton* SBKsef;
    QToolButton* SBFiles;
    QWidget* KsefPanel;
    QLabel* LActiveKsefAuthentication;
    QPushButton* BKsefAuthentication;
    QPushButton* BKsefSettings;
    QLabel* LMonth;
    QComboBox* CBMonth;
    QSpinBox* EYearM;
    QLabel* LSubjectType;
    TKsef2InvoicesMetadataSubjectTypeFrame* KsefSubjectTypeFrame;
    QLabel* Label2;
    QCheckBox* CBKsefVat;
    QCheckBox* CBKsefZal;
    QCheckBox* CBKsefRoz;
    QCheckBox* CBKsefUpr;
    QCheckBox* CBKsefKor;
    QCheckBox* CBKsefKorZal;
    QCheckBox* CBKsefKorRoz;
    QWidget* FilesPanel;
    QTreeWidget* FilesListView;
    QPushButton* BAddNewFiles;
    QPushButton* BDeleteSelectedFiles;
    QPushButton* BClearFiles;
    QLabel* LFilesSourceType;
    QComboBox* CBFilesSourceType;
    QLabel* Label3;
    QLabel* Label1;
    QGroupBox* GBTarget;
    QLabel* LSales;
    TBookAccountFrame* SalesAccountFrame;
    TDefaultEwRateFrame* EwRateFrame;
    QLabel* LPurchase;
    TBookAccountFrame* PurchaseAccountFrame;
    QCheckBox* CBBookIntoPit;
    QComboBox* CBPitBookingMethod;
    QCheckBox* CBBookIntoVat;
    QComboBox* CBVatBookingMethod;
    QPushButton* BNext;
    QPushButton* BCancel;
    QMenu* KsefMenu;
    QAction* popCreateNewKsefAuthentication;
    QAction* popRestoreKsefAuthentication;
    QAction* popWipeKsefAuthentication;
    QAction* popRevokeKsefAuthentication;
    FileDialogRequest FilesOpenDialog;

protected:
    void reject() override { done(2); }

private:
    // The parts of the window, each in its group box.
    void BuildSource();
    void BuildKsefPanel();
    void BuildFilesPanel();
    void BuildTarget();
    bool TargetVatTaxable() const;
    std::vector<QCheckBox*> KindBoxes() const;

    UiServices& FUi;
    Ksef2Commands& FCommands;
    TKsefSettingsWnd& FSettingsWnd;
    TMySettings& FSettings;
    KsefConversionFiles FFiles;
};

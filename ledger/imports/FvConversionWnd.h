/*
 * Declares the form whose widgets hold the choices for one import. The getters answer for those
 * choices one at a time, and Options returns them together as an FvConversionOptions, the
 * structure TFvToLgConverter and BookingOf work from. BCancelClick and reject both finish with
 * code 2, so a caller sees one result for either way of backing out.
 */
#pragma once

#include "BaseForm.h"
#include "FvConversionRules.h"
#include "InvoiceConverters.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TBookAccountFrame;
class TDefaultEwRateFrame;
class TFvCompaniesFrame;
class TFvSettingsWnd;
class TMySettings;
class TSpecialVatQualifications_v17Wnd;
class TVatQualificationFrame;
class TWmSettingsWnd;
class UiServices;

namespace Lgdataspace {
class TBookMonth;
class TEwBookMonth;
} // namespace Lgdataspace

// "Import danych sprzedaży z zewnętrznych programów": the source program and company, the month,
// the kinds of documents, the target columns or lump-sum rates, the VAT qualifications and the
// markings of one sibling-document import. It only collects them.
class TFvConversionWnd : public TBaseForm
{
    Q_OBJECT
public:
    // The settings windows and saveSettings (which writes the settings file) are the caller's.
    TFvConversionWnd(UiServices& ui, TMySettings& settings, TFvSettingsWnd& fvSettingsWnd,
                     TWmSettingsWnd& wmSettingsWnd, std::function<void()> saveSettings,
                     QWidget* parent = nullptr);
    // Has to be defined where TSpecialVatQualifications_v17Wnd is a complete type: FSpecialWnd is
    // a unique_ptr to a class that is only declared here, and deleting it needs the full
    // definition.
    ~TFvConversionWnd() override;

    // These fields are public and have no setters, so nothing announces a change to them. Both
    // month pointers start null and are raw, so the declaration gives the form no ownership of
    // them.
    int Mode = 1;
    Lgdataspace::TBookMonth* BookMonth = nullptr;
    Lgdataspace::TEwBookMonth* EwBookMonth = nullptr;
    std::uint32_t DomesticSpecialVatQualifications = 0;
    std::uint32_t ICSpecialVatQualifications = 0;
    std::uint32_t ExportSpecialVatQualifications = 0;
    std::uint32_t InternalSpecialVatQualifications = 0;
    std::uint32_t RRSpecialVatQualifications = 0;

    // In the converter's options the two dates bound the query, and DateTo alone also sets the
    // period of the collective entries.
    virtual TDateTime GetDateFrom() const;
    virtual TDateTime GetDateTo() const;
    // The converter's DocumentKinds mask uses bit n for document type n, so types 1 and 3 together
    // make 2 + 8 = 10.
    virtual std::uint32_t GetDocumentTypes() const;
    virtual std::uint32_t GetGeneralSalesAccount() const;
    virtual std::uint32_t GetDomesticVatQualification() const;
    virtual std::uint32_t GetICVatQualification() const;
    virtual std::uint32_t GetExportVatQualification() const;
    virtual std::uint32_t GetInternalAccount() const;
    virtual std::uint32_t GetInternalVatQualification() const;
    virtual std::uint32_t GetRRAccount() const;
    virtual std::uint32_t GetRRVatQualification() const;
    // Virtual, like the getters: a call made while this class's constructor runs reaches this
    // version and not one from a derived form.
    virtual void UpdateControls();
    virtual QString GetCompanyPath() const;
    virtual bool GetBookIntoPit() const;
    // The converter compares the PitBookingMethod option with 1. Any other value, or BookIntoPit
    // being off, makes it set Investment or SkipFromBook on the entry.
    virtual int GetPitBookingMethod() const;
    virtual bool GetBookIntoVat() const;
    // Fixed at 2 whatever CBVatBookingMethod shows; a derived form can answer otherwise.
    virtual int GetVatBookingMethod() const { return 2; }
    // Takes the set by reference, so one method can serve all five fields above and change the one
    // it is given in place.
    virtual void EditSpecialVatQualifications(std::uint32_t& set);
    virtual bool GetSkipDuplicates() const;
    virtual int GetSourceApp() const;
    virtual bool GetMarkFP() const;
    virtual bool GetMarkInternalWEW() const;
    virtual bool GetMarkDailyWEW() const;
    virtual bool GetTransferProcedures() const;
    virtual bool GetTransferGTU() const;
    virtual double GetDefaultEwRate() const;
    virtual void RefreshCompanies();

    // Every answer at once, for the converter.
    FvConversionOptions Options() const;

    void FormShow();
    void BNextClick();
    void BCancelClick() { done(2); }
    void BBwSettingsClick();
    void BWmSettingsClick();

    // The widget pointers have no initialisers, so they are not usable until the pages are built.
    // Once a widget has a parent, Qt deletes it together with that parent.
    QPushButton* BNext;
    QPushButton* BCancel;
    QTabWidget* PageControl;
    QWidget* TSSource;
    QWidget* TSConversion;
    QGroupBox* GroupBox1;
    QRadioButton* RBBw;
    QRadioButton* RBWm;
    QLabel* LBwCompanies;
    TFvCompaniesFrame* BwCompaniesFrame;
    QPushButton* BBwSettings;
    QPushButton* BWmSettings;
    QGroupBox* GroupBox2;
    QLabel* LMonth;
    QComboBox* CBMonth;
    QLabel* LYearM;
    QSpinBox* EYearM;
    QGroupBox* GroupBox4;
    QCheckBox* CBBookIntoPit;
    QComboBox* CBPitBookingMethod;
    QCheckBox* CBBookIntoVat;
    QComboBox* CBVatBookingMethod;
    QLabel* NoticeImage;
    QLabel* LNotice;
    QCheckBox* CBVat;
    QCheckBox* CBVatMP;
    QCheckBox* CBMargin;
    QCheckBox* CBCrt;
    QCheckBox* CBReceipt;
    QCheckBox* CBDaily;
    QCheckBox* CBInternal;
    QCheckBox* CBRR;
    QCheckBox* CBSkipDuplicates;
    QGroupBox* GroupBox3;
    QLabel* LGeneralSalesAccount;
    TBookAccountFrame* GeneralSalesAccountFrame;
    TDefaultEwRateFrame* DefaultEwRateFrame1;
    QLabel* LGeneralSalesVatQualification;
    QLabel* LDomesticVatQualification;
    TVatQualificationFrame* DomesticVatQualificationFrame;
    QPushButton* BDomesticSpecialVatQualifications;
    QLabel* LICVatQualification;
    TVatQualificationFrame* ICVatQualificationFrame;
    QPushButton* BICSpecialVatQualifications;
    QLabel* LExportVatQualification;
    TVatQualificationFrame* ExportVatQualificationFrame;
    QPushButton* BExportSpecialVatQualifications;
    QLabel* LInternalAccount;
    TBookAccountFrame* InternalAccountFrame;
    TDefaultEwRateFrame* InternalDefaultEwRateFrame;
    QLabel* LInternalVatQualification;
    TVatQualificationFrame* InternalVatQualificationFrame;
    QPushButton* BInternalSpecialVatQualifications;
    QLabel* LRRAccount;
    TBookAccountFrame* RRAccountFrame;
    TDefaultEwRateFrame* RRDefaultEwRateFrame;
    QLabel* LRRVatQualification;
    TVatQualificationFrame* RRVatQualificationFrame;
    QPushButton* BRRSpecialVatQualifications;
    QCheckBox* CBFP;
    QCheckBox* CBInternalWEW;
    QCheckBox* CBDailyWEW;
    QCheckBox* CBProcedures;
    QCheckBox* CBGTU;

protected:
    void showEvent(QShowEvent* event) override;
    // Qt routes the Escape key and the closing of a dialog through reject, whose own result would
    // be 0; the override makes it 2.
    void reject() override { done(2); }

private:
    bool VatPayer() const;
    void BuildSourcePage();
    void BuildConversionPage();

    // The form keeps references, not copies, so these four objects must outlive it.
    UiServices& FUi;
    TMySettings& FSettings;
    TFvSettingsWnd& FFvSettingsWnd;
    TWmSettingsWnd& FWmSettingsWnd;
    std::function<void()> FSaveSettings;
    std::unique_ptr<TSpecialVatQualifications_v17Wnd> FSpecialWnd;
    // The pickers take their defaults at the first showing only.
    bool FDefaultsSet = false;
};

/*
 * Runs the import window where the user picks a source program, a month, target books and default
 * accounts, and packs the answers into one options object. The constructor builds both tabs and
 * then connects them, so that ticking a box or radio button leads to UpdateControls, which
 * collects the choices, lets FvConversionControlsFor judge them and applies the result to the
 * widgets. Mode and the matching book month have to be set before the window is shown, because
 * FormShow takes the period, rate and VAT status from them. BNextClick checks the source and
 * closes with 1; Options then reads the widgets.
 */
#include "FvConversionWnd.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookMonth.h"
#include "BookPickFrames.h"
#include "DefaultEwRateFrame.h"
#include "EwBook.h"
#include "FvCompaniesFrm.h"
#include "FvSettingsWnd.h"
#include "FvToLgConverter.h"
#include "ImportWizardParts.h"
#include "KsefConversionRules.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "SpecialVatQualificationsWnd.h"
#include "UiServices.h"
#include "VatPickFrames.h"
#include "VatVocabulary.h"
#include "WholeNumberBox.h"
#include "WmSettingsWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace Importwizardparts;

namespace {

// The pieces join into one literal, to which the u prefix of the first and the _s suffix of the
// last apply. Each piece but the last ends in a space, without which words would run together.
const QString kNotice =
    u"To narzędzie pozwala przekonwertować wybrany zakres dokumentów zapisanych w bazie danych "
    "programu Billwise lub Varsona Stockroom na księgowania PIT i VAT. Billwise oraz Varsona "
    "Stockroom to jednak aplikacje sprzedażowo-fakturujące, a nie księgowe, w związku z tym ich "
    "bazy danych mogą nie zawierać wszystkich informacji niezbędnych do poprawnego "
    "zaksięgowania dokumentów. W trakcie i po konwersji należy sprawdzić poprawność "
    "księgowań!"_s;

} // namespace

// The two settings windows are kept by reference and run later from the button handlers, so they
// must outlive this window. saveSettings may be empty; the handlers test it before calling.
TFvConversionWnd::TFvConversionWnd(UiServices& ui, TMySettings& settings,
                                   TFvSettingsWnd& fvSettingsWnd, TWmSettingsWnd& wmSettingsWnd,
                                   std::function<void()> saveSettings, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FSettings(settings), FFvSettingsWnd(fvSettingsWnd),
      FWmSettingsWnd(wmSettingsWnd), FSaveSettings(std::move(saveSettings))
{
    setObjectName(u"FvConversionWnd"_s);
    setWindowTitle(u"Import danych sprzedaży z zewnętrznych programów"_s);
    SetDynamicPopup(true);
    PageControl = Named(new QTabWidget(this), u"PageControl"_s);
    TSSource = Named(new QWidget, u"TSSource"_s);
    TSConversion = Named(new QWidget, u"TSConversion"_s);
    PageControl->addTab(TSSource, u"Źródło i cel"_s);
    PageControl->addTab(TSConversion, u"Konwersja"_s);
    BuildSourcePage();
    BuildConversionPage();

    // Creates BNext and BCancel through its reference arguments, so it has to come before the
    // connects below and before the first UpdateControls.
    QHBoxLayout* buttons = AddWizardButtons(this, BNext, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);

    connect(BNext, &QPushButton::clicked, this, &TFvConversionWnd::BNextClick);
    connect(BCancel, &QPushButton::clicked, this, &TFvConversionWnd::BCancelClick);
    connect(BBwSettings, &QPushButton::clicked, this, &TFvConversionWnd::BBwSettingsClick);
    connect(BWmSettings, &QPushButton::clicked, this, &TFvConversionWnd::BWmSettingsClick);
    // Connected after both pages are built, because UpdateControls reads and changes widgets on
    // both. The initial setChecked calls in the build functions therefore trigger nothing;
    // FormShow makes the first update.
    for (QCheckBox* box : {CBVat, CBVatMP, CBMargin, CBCrt, CBReceipt, CBDaily, CBInternal, CBRR,
                           CBSkipDuplicates, CBBookIntoPit, CBBookIntoVat})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    for (QRadioButton* button : {RBBw, RBWm})
        connect(button, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    // Pairs each button with the member that holds its set. A new button of this kind needs its
    // own field and a line here.
    const std::pair<QPushButton*, std::uint32_t TFvConversionWnd::*> specials[] = {
        {BDomesticSpecialVatQualifications, &TFvConversionWnd::DomesticSpecialVatQualifications},
        {BICSpecialVatQualifications, &TFvConversionWnd::ICSpecialVatQualifications},
        {BExportSpecialVatQualifications, &TFvConversionWnd::ExportSpecialVatQualifications},
        {BInternalSpecialVatQualifications, &TFvConversionWnd::InternalSpecialVatQualifications},
        {BRRSpecialVatQualifications, &TFvConversionWnd::RRSpecialVatQualifications}};
    // The init-capture copies the member pointer, as C++17 does not let a lambda capture a
    // structured binding directly. Going through this->*member at click time hands over the field
    // itself, so the edit changes the window's own set.
    for (const auto& [button, field] : specials)
        connect(button, &QPushButton::clicked, this,
                [this, member = field] { EditSpecialVatQualifications(this->*member); });
    resize(640, 520);
}

TFvConversionWnd::~TFvConversionWnd() = default;

void TFvConversionWnd::BuildSourcePage()
{
    GroupBox1 =
        Named(new QGroupBox(u"Program i żródłowa baza danych:"_s, TSSource), u"GroupBox1"_s);
    // Both radio buttons have GroupBox1 as parent, so Qt keeps them exclusive. That is why
    // UpdateControls and GetSourceApp can ask RBBw alone.
    RBBw = Named(new QRadioButton(u"Billwise"_s, GroupBox1), u"RBBw"_s);
    RBWm = Named(new QRadioButton(u"Varsona Stockroom"_s, GroupBox1), u"RBWm"_s);
    RBBw->setChecked(true);
    LBwCompanies = Named(new QLabel(u"Firma:"_s, GroupBox1), u"LBwCompanies"_s);
    // The frame calls this lambda at each Refresh, so a folder changed in the settings is picked
    // up without rebuilding the frame. Creating it loads no companies: the combo stays empty until
    // RefreshCompanies is called, which FormShow does not do.
    BwCompaniesFrame = new TFvCompaniesFrame([this] { return FSettings.FvDirectory; }, GroupBox1);
    BBwSettings = Named(new QPushButton(u"Ustawienia..."_s, GroupBox1), u"BBwSettings"_s);
    BWmSettings = Named(new QPushButton(u"Ustawienia..."_s, GroupBox1), u"BWmSettings"_s);
    auto* source = new QGridLayout(GroupBox1);
    source->addWidget(RBBw, 0, 0);
    source->addWidget(LBwCompanies, 0, 1);
    source->addWidget(BwCompaniesFrame, 0, 2);
    source->addWidget(BBwSettings, 0, 3);
    source->addWidget(RBWm, 1, 0);
    source->addWidget(BWmSettings, 1, 3);
    source->setColumnStretch(2, 1);

    GroupBox2 = Named(new QGroupBox(u"Okres źródłowy:"_s, TSSource), u"GroupBox2"_s);
    LMonth = Named(new QLabel(u"Miesiąc:"_s, GroupBox2), u"LMonth"_s);
    std::tie(CBMonth, EYearM) = AddMonthPicker(GroupBox2);
    LYearM = Named(new QLabel(u"Rok:"_s, GroupBox2), u"LYearM"_s);
    auto* period = new QHBoxLayout(GroupBox2);
    period->addWidget(LMonth);
    period->addWidget(CBMonth);
    period->addSpacing(12);
    period->addWidget(LYearM);
    period->addWidget(EYearM);
    period->addStretch(1);

    GroupBox4 = Named(new QGroupBox(u"Księgi docelowe:"_s, TSSource), u"GroupBox4"_s);
    auto* targets = new QGridLayout(GroupBox4);
    // The order of the tie matters: the two check boxes have the same type, so swapping them would
    // still compile but cross the PIT and VAT targets.
    std::tie(CBBookIntoPit, CBPitBookingMethod, CBBookIntoVat, CBVatBookingMethod) =
        AddBookingTargets(GroupBox4, *targets, 0);
    targets->setColumnStretch(1, 1);

    NoticeImage = Named(new QLabel(TSSource), u"NoticeImage"_s);
    NoticeImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    NoticeImage->setAlignment(Qt::AlignTop);
    LNotice = Named(new QLabel(kNotice, TSSource), u"LNotice"_s);
    LNotice->setWordWrap(true);
    auto* notice = new QHBoxLayout;
    notice->addWidget(NoticeImage);
    notice->addWidget(LNotice, 1);

    auto* page = new QVBoxLayout(TSSource);
    page->addWidget(GroupBox1);
    page->addWidget(GroupBox2);
    page->addWidget(GroupBox4);
    page->addLayout(notice);
    page->addStretch(1);
}

void TFvConversionWnd::BuildConversionPage()
{
    // Puts the box on TSConversion itself, which suits both the document kinds here and the
    // markings further down. The sales kinds start ticked, the internal and RR kinds unticked, so
    // a new window already has something to import.
    const auto box = [this](const QString& name, const QString& text, bool checked) {
        auto* b = Named(new QCheckBox(text, TSConversion), name);
        b->setChecked(checked);
        return b;
    };
    CBVat = box(u"CBVat"_s, u"F-ry VAT"_s, true);
    CBVatMP = box(u"CBVatMP"_s, u"F-ry kasowe"_s, true);
    CBMargin = box(u"CBMargin"_s, u"F-ry marża"_s, true);
    CBCrt = box(u"CBCrt"_s, u"F-ry korygujące"_s, true);
    CBReceipt = box(u"CBReceipt"_s, u"Rachunki"_s, true);
    CBDaily = box(u"CBDaily"_s, u"D.Z.S."_s, true);
    CBInternal = box(u"CBInternal"_s, u"F-ry wewnętrzne"_s, false);
    CBRR = box(u"CBRR"_s, u"F-ry VAT RR"_s, false);
    CBSkipDuplicates = box(u"CBSkipDuplicates"_s, u"Pomiń duplikaty"_s, true);
    auto* kinds = new QGridLayout;
    QCheckBox* const kindBoxes[] = {CBVat,     CBVatMP, CBMargin,   CBCrt,
                                    CBReceipt, CBDaily, CBInternal, CBRR};
    // Four boxes to a row: CBCrt at index 3 goes to row 0, column 3, and CBReceipt at index 4 to
    // row 1, column 0. The limit 8 must follow the length of kindBoxes.
    for (int i = 0; i < 8; ++i)
        kinds->addWidget(kindBoxes[i], i / 4, i % 4);

    GroupBox3 = Named(new QGroupBox(u"Konta docelowe:"_s, TSConversion), u"GroupBox3"_s);
    const auto label = [this](const QString& name, const QString& text) {
        return Named(new QLabel(text, GroupBox3), name);
    };
    const auto more = [this](const QString& name) {
        return Named(new QPushButton(u"Więcej..."_s, GroupBox3), name);
    };
    const auto qualification = [this](const QString& name) {
        return Named(new TVatQualificationFrame(GroupBox3), name);
    };
    const auto account = [this](const QString& name) {
        return Named(new TBookAccountFrame(GroupBox3), name);
    };
    const auto rate = [this](const QString& name) {
        return Named(new TDefaultEwRateFrame(GroupBox3), name);
    };
    LGeneralSalesAccount = label(u"LGeneralSalesAccount"_s, u"Domyślne konto księgi:"_s);
    GeneralSalesAccountFrame = account(u"GeneralSalesAccountFrame"_s);
    DefaultEwRateFrame1 = rate(u"DefaultEwRateFrame1"_s);
    LGeneralSalesVatQualification =
        label(u"LGeneralSalesVatQualification"_s, u"Domyślne rozliczenie VAT:"_s);
    LDomesticVatQualification = label(u"LDomesticVatQualification"_s, u"Krajowe:"_s);
    DomesticVatQualificationFrame = qualification(u"DomesticVatQualificationFrame"_s);
    BDomesticSpecialVatQualifications = more(u"BDomesticSpecialVatQualifications"_s);
    LICVatQualification = label(u"LICVatQualification"_s, u"Wewnątrzwspólnotowe:"_s);
    ICVatQualificationFrame = qualification(u"ICVatQualificationFrame"_s);
    BICSpecialVatQualifications = more(u"BICSpecialVatQualifications"_s);
    LExportVatQualification = label(u"LExportVatQualification"_s, u"Eksportowe:"_s);
    ExportVatQualificationFrame = qualification(u"ExportVatQualificationFrame"_s);
    BExportSpecialVatQualifications = more(u"BExportSpecialVatQualifications"_s);
    LInternalAccount = label(u"LInternalAccount"_s, u"Domyślne konto księgi:"_s);
    InternalAccountFrame = account(u"InternalAccountFrame"_s);
    InternalDefaultEwRateFrame = rate(u"InternalDefaultEwRateFrame"_s);
    LInternalVatQualification =
        label(u"LInternalVatQualification"_s, u"Domyślne rozliczenie VAT:"_s);
    InternalVatQualificationFrame = qualification(u"InternalVatQualificationFrame"_s);
    BInternalSpecialVatQualifications = more(u"BInternalSpecialVatQualifications"_s);
    LRRAccount = label(u"LRRAccount"_s, u"Domyślne konto księgi:"_s);
    RRAccountFrame = account(u"RRAccountFrame"_s);
    RRDefaultEwRateFrame = rate(u"RRDefaultEwRateFrame"_s);
    LRRVatQualification = label(u"LRRVatQualification"_s, u"Domyślne rozliczenie VAT:"_s);
    RRVatQualificationFrame = qualification(u"RRVatQualificationFrame"_s);
    BRRSpecialVatQualifications = more(u"BRRSpecialVatQualifications"_s);

    auto* grid = new QGridLayout(GroupBox3);
    int row = 0;
    // The three helpers below share row by reference, and each moves it on exactly once, at its
    // last use of the row. Calling them in screen order is thus enough to lay out the grid.
    const auto heading = [&](const QString& text) {
        auto* title = new QLabel(u"<b>%1</b>"_s.arg(text), GroupBox3);
        grid->addWidget(title, row++, 0, 1, 3);
    };
    // The account and rate frames share one cell because they are alternatives: UpdateControls
    // shows the first for the book and the second for the lump-sum record, so switching leaves no
    // gap in the grid.
    const auto accountRow = [&](QLabel* l, QWidget* accountFrame, QWidget* rateFrame) {
        auto* cell = new QHBoxLayout;
        cell->addWidget(accountFrame);
        cell->addWidget(rateFrame);
        grid->addWidget(l, row, 0);
        grid->addLayout(cell, row++, 1);
    };
    const auto vatRow = [&](QLabel* l, QWidget* frame, QPushButton* button) {
        grid->addWidget(l, row, 0);
        grid->addWidget(frame, row, 1);
        grid->addWidget(button, row++, 2);
    };
    // Traced for this section: the heading takes row 0, the account row 1, the VAT caption row 2,
    // and the domestic, intra-community and export lines rows 3 to 5. The next heading lands in
    // row 6.
    heading(u"Sprzedaż"_s);
    accountRow(LGeneralSalesAccount, GeneralSalesAccountFrame, DefaultEwRateFrame1);
    grid->addWidget(LGeneralSalesVatQualification, row++, 0, 1, 3);
    vatRow(LDomesticVatQualification, DomesticVatQualificationFrame,
           BDomesticSpecialVatQualifications);
    vatRow(LICVatQualification, ICVatQualificationFrame, BICSpecialVatQualifications);
    vatRow(LExportVatQualification, ExportVatQualificationFrame, BExportSpecialVatQualifications);
    heading(u"F-ry wewnętrzne"_s);
    accountRow(LInternalAccount, InternalAccountFrame, InternalDefaultEwRateFrame);
    vatRow(LInternalVatQualification, InternalVatQualificationFrame,
           BInternalSpecialVatQualifications);
    heading(u"F-ry VAT RR"_s);
    accountRow(LRRAccount, RRAccountFrame, RRDefaultEwRateFrame);
    vatRow(LRRVatQualification, RRVatQualificationFrame, BRRSpecialVatQualifications);
    grid->setColumnStretch(1, 1);

    CBFP = box(u"CBFP"_s, u"Faktury powiązane z paragonem oznacz jako FP"_s, true);
    CBInternalWEW = box(u"CBInternalWEW"_s, u"Faktury wewnętrzne oznacz jako WEW"_s, true);
    CBDailyWEW = box(u"CBDailyWEW"_s, u"Zestawienia dzienne oznacz jako WEW"_s, true);
    CBProcedures = box(u"CBProcedures"_s, u"Przenieś informacje o procedurach wg JPK-V7"_s, true);
    CBGTU = box(u"CBGTU"_s, u"Przenieś informacje o kodach GTU"_s, true);
    auto* markings = new QGridLayout;
    markings->addWidget(CBSkipDuplicates, 0, 0);
    markings->addWidget(CBFP, 0, 1);
    markings->addWidget(CBInternalWEW, 1, 0);
    markings->addWidget(CBDailyWEW, 1, 1);
    markings->addWidget(CBProcedures, 2, 0);
    markings->addWidget(CBGTU, 2, 1);

    auto* page = new QVBoxLayout(TSConversion);
    page->addLayout(kinds);
    page->addWidget(GroupBox3);
    page->addLayout(markings);
    page->addStretch(1);
}

// Looks at the month that belongs to Mode and ignores the other one, even if it is set. A month
// that is null or has no book counts as not paying VAT, which keeps the VAT controls disabled
// instead of failing.
bool TFvConversionWnd::VatPayer() const
{
    if (Mode == 1) {
        const Lgdataspace::TBook* book = BookMonth ? BookMonth->GetBook() : nullptr;
        return book && book->VatTaxable.GetValue();
    }
    const Lgdataspace::TEwBook* book = EwBookMonth ? EwBookMonth->GetEwBook() : nullptr;
    return book && book->VatTaxable.GetValue();
}

// Can be called at any time after construction and as often as needed. It changes enabled state,
// visibility and texts but no tick, so it emits no toggled signal and cannot call itself again
// through the connections.
void TFvConversionWnd::UpdateControls()
{
    FvConversionChoices choices;
    choices.Billwise = RBBw->isChecked();
    choices.Mode = Mode;
    choices.VatPayer = VatPayer();
    // Internal and RR invoices are left out here, as they have accounts and VAT settings of their
    // own and are judged separately below.
    choices.SalesKinds = CBVat->isChecked() || CBVatMP->isChecked() || CBMargin->isChecked() ||
                         CBCrt->isChecked() || CBReceipt->isChecked() || CBDaily->isChecked();
    choices.Internal = CBInternal->isChecked();
    choices.Rr = CBRR->isChecked();
    choices.BookIntoPit = CBBookIntoPit->isChecked();
    choices.BookIntoVat = CBBookIntoVat->isChecked();
    const FvConversionControls s = FvConversionControlsFor(choices);

    // A braced list in a range-for needs one element type, hence the casts from QLabel and
    // QPushButton. The enable helper below does without them because its parameter type makes the
    // conversion.
    for (QWidget* w : {static_cast<QWidget*>(LBwCompanies), static_cast<QWidget*>(BBwSettings)})
        w->setEnabled(s.BillwiseControls);
    // This is the frame's own SetEnabled, not QWidget::setEnabled: it also keeps a combo without
    // companies disabled.
    BwCompaniesFrame->SetEnabled(s.BillwiseControls);
    BWmSettings->setEnabled(s.ServerSettings);
    const auto enable = [](std::initializer_list<QWidget*> widgets, bool value) {
        for (QWidget* w : widgets)
            w->setEnabled(value);
    };
    enable({LGeneralSalesAccount, GeneralSalesAccountFrame, DefaultEwRateFrame1}, s.General);
    enable({LGeneralSalesVatQualification, LDomesticVatQualification, DomesticVatQualificationFrame,
            BDomesticSpecialVatQualifications, LICVatQualification, ICVatQualificationFrame,
            BICSpecialVatQualifications, LExportVatQualification, ExportVatQualificationFrame,
            BExportSpecialVatQualifications},
           s.GeneralVat);
    // Disabling a box keeps its tick, and GetDocumentTypes would still count it. FormShow
    // therefore unticks both boxes for the lump-sum record, where they cannot be ticked again by
    // hand.
    enable({CBInternal, CBRR}, s.InternalAndRrBoxes);
    enable({LInternalAccount, InternalAccountFrame}, s.InternalAccount);
    enable({LInternalVatQualification, InternalVatQualificationFrame,
            BInternalSpecialVatQualifications},
           s.InternalVat);
    enable({LRRAccount, RRAccountFrame, RRDefaultEwRateFrame}, s.RrAccount);
    enable({LRRVatQualification, RRVatQualificationFrame, BRRSpecialVatQualifications}, s.RrVat);
    // Stays disabled whatever the choices are. It is visible just for the lump-sum record, where
    // internal invoices cannot be chosen, and GetDefaultEwRate does not read it.
    InternalDefaultEwRateFrame->setEnabled(false);
    CBPitBookingMethod->setEnabled(s.PitBookingMethod);
    CBBookIntoVat->setEnabled(s.BookIntoVat);
    CBVatBookingMethod->setEnabled(false);
    CBInternalWEW->setEnabled(s.InternalWew);
    BNext->setEnabled(s.Next);
    for (QLabel* l : {LGeneralSalesAccount, LInternalAccount, LRRAccount})
        l->setText(s.AccountLabel);
    // This loop and the next use opposite values of one flag, so one frame of each pair is shown.
    // The labels set above change their text with the same choice.
    for (QWidget* w : {GeneralSalesAccountFrame, InternalAccountFrame, RRAccountFrame})
        w->setVisible(s.AccountsVisible);
    for (QWidget* w : {DefaultEwRateFrame1, InternalDefaultEwRateFrame, RRDefaultEwRateFrame})
        w->setVisible(!s.AccountsVisible);
    CBBookIntoPit->setText(s.BookIntoPitText);
}

// Runs at each show. Accounts and VAT qualifications get their defaults the first time only,
// whereas the source, the period and, for the lump-sum record, the rates are set again from the
// settings and the current book.
void TFvConversionWnd::FormShow()
{
    // Keeps the accounts and qualifications the user picked when the same window object is shown
    // again. A default added outside this block would overwrite the user's choice at each opening.
    if (!FDefaultsSet) {
        FDefaultsSet = true;
        GeneralSalesAccountFrame->SetAccount(FSettings.BookItemSalesAccount);
        DomesticVatQualificationFrame->SetValue(FSettings.BookItemSalesVatQualification);
        using Q = Lgdataspace::VatQualificationCode;
        ICVatQualificationFrame->SetValue(Stored(Q::Wdt));
        ExportVatQualificationFrame->SetValue(Stored(Q::Eksport));
        InternalAccountFrame->SetAccount(6);
        InternalVatQualificationFrame->SetValue(Stored(Q::ImportUslug));
        RRAccountFrame->SetAccount(3);
        RRVatQualificationFrame->SetValue(Stored(Q::NabyciePozostale));
    }
    (FSettings.FvApp == 19 ? RBWm : RBBw)->setChecked(true);
    const Lgdataspace::TBook* book = BookMonth ? BookMonth->GetBook() : nullptr;
    const Lgdataspace::TEwBook* ewBook = EwBookMonth ? EwBookMonth->GetEwBook() : nullptr;
    if (Mode == 2) {
        // Without a record the rate falls back to 3.0. With one, its default rate goes into the
        // three frames, replacing what was typed at an earlier showing.
        const double rate = ewBook ? ewBook->DefaultRate.GetValue() : 3.0;
        for (TDefaultEwRateFrame* frame :
             {DefaultEwRateFrame1, InternalDefaultEwRateFrame, RRDefaultEwRateFrame})
            frame->SetRate(rate);
        // Clears what a previous showing for the book may have left ticked; the rules disable
        // these boxes in this mode but do not untick them.
        for (QCheckBox* b : {CBRR, CBInternal, CBInternalWEW})
            b->setChecked(false);
        if (EwBookMonth && ewBook) {
            EYearM->setValue(ewBook->Year.GetValue());
            // Months count from 1 and combo rows from 0, so March, month 3, selects row 2.
            // GetDateFrom and GetDateTo add the 1 back.
            CBMonth->setCurrentIndex(EwBookMonth->Month.GetValue() - 1);
        }
    } else if (BookMonth && book) {
        EYearM->setValue(book->Year.GetValue());
        CBMonth->setCurrentIndex(BookMonth->Month.GetValue() - 1);
        for (TBookAccountFrame* frame :
             {GeneralSalesAccountFrame, InternalAccountFrame, RRAccountFrame})
            frame->SetYear(book->Year.GetValue());
    }
    // UpdateControls would merely disable the box, and GetBookIntoVat reads the tick even then.
    // Without this a company that pays no VAT could pass BookIntoVat as true to the conversion.
    if (!VatPayer())
        CBBookIntoVat->setChecked(false);
    // Called explicitly because setChecked emits toggled only when the state changes, and a change
    // of Mode or book emits no signal here at all.
    UpdateControls();
    PageControl->setCurrentWidget(TSSource);
}

void TFvConversionWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

// Checks the chosen source alone, so missing settings of the other program do not stop the import.
// A failed check shows a message, turns to the source tab with the settings buttons and leaves the
// window open.
void TFvConversionWnd::BNextClick()
{
    // The path is empty when the companies combo has no row selected, as after a Refresh that
    // found no valid folder.
    if (GetCompanyPath().isEmpty() && RBBw->isChecked()) {
        ErrorMsg(FUi, u"Aby zamimportować dane z programu Billwise, należy najpierw podać "
                      "prawidłową ścieżkę do jego katalogu. Można to zrobić również w tym oknie "
                      "klikając przycisk Ustawienia."_s);
        PageControl->setCurrentWidget(TSSource);
        return;
    }
    // Port 0 counts as not set, so the server needs both a path and a port other than 0.
    if ((FSettings.FvServerPath.isEmpty() || FSettings.FvServerPort == 0) && RBWm->isChecked()) {
        ErrorMsg(FUi, u"Aby zamimportować dane z programu Varsona Stockroom, należy najpierw "
                      "wskazać lokalizację jego serwera. Można to zrobić również w tym oknie "
                      "klikając przycisk Ustawienia."_s);
        PageControl->setCurrentWidget(TSSource);
        return;
    }
    // Remembers the source in the settings, where FormShow looks when it picks the radio button
    // for the next showing. A cancelled window or a failed check leaves the setting as it was.
    FSettings.FvApp = std::uint32_t(GetSourceApp());
    done(1);
}

void TFvConversionWnd::BBwSettingsClick()
{
    int result = 0;
    {
        // The inner block ends the popup scope as soon as the dialog closes, before the settings
        // are saved and the companies reloaded.
        const TDynamicPopupScope popup(FFvSettingsWnd, this);
        result = FUi.RunModal(FFvSettingsWnd);
    }
    if (result != 1)
        return;
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (FSaveSettings)
        FSaveSettings();
    // Must come before UpdateControls: Refresh sets the combo's enabled state from the folder
    // alone, and UpdateControls then applies the choice of source on top.
    RefreshCompanies();
    UpdateControls();
}

// Needs no refresh afterwards, unlike the handler above: no widget here lists anything from the
// server, and BNextClick reads its path and port from the settings when needed.
void TFvConversionWnd::BWmSettingsClick()
{
    int result = 0;
    {
        const TDynamicPopupScope popup(FWmSettingsWnd, this);
        result = FUi.RunModal(FWmSettingsWnd);
    }
    if (result == 1 && FSaveSettings)
        FSaveSettings();
}

// set refers to one of the window's own fields and is written only when the dialog returns 1, so
// cancelling keeps the earlier set.
void TFvConversionWnd::EditSpecialVatQualifications(std::uint32_t& set)
{
    // Created at the first use and then shared by the five buttons.
    if (!FSpecialWnd)
        FSpecialWnd = std::make_unique<TSpecialVatQualifications_v17Wnd>();
    // Has to be done before each run, since the shared dialog may still hold the set of the button
    // used before.
    FSpecialWnd->SetValue(set);
    int result = 0;
    {
        const TDynamicPopupScope popup(*FSpecialWnd, this);
        result = FUi.RunModal(*FSpecialWnd);
    }
    if (result == 1)
        set = FSpecialWnd->GetValue();
}

// With 2026 in the year box and row 1 in the month combo, this asks for the start of month 2,
// February 2026.
TDateTime TFvConversionWnd::GetDateFrom() const
{
    return MonthStart(TakenValue(*EYearM), CBMonth->currentIndex() + 1);
}

// For February 2026 the result is 28 February as a whole number. A comparison with a document
// dated that day but carrying a time of day would therefore place the document after this value.
TDateTime TFvConversionWnd::GetDateTo() const
{
    // The last day itself, without a time of day.
    return std::floor(MonthEnd(TakenValue(*EYearM), CBMonth->currentIndex() + 1));
}

// Includes the internal and RR boxes, which the sales kinds in UpdateControls leave out. With the
// initial ticks, bits 1, 2, 5, 7, 9 and 10 are set: 2 + 4 + 32 + 128 + 512 + 1024 = 1702.
std::uint32_t TFvConversionWnd::GetDocumentTypes() const
{
    FvDocumentKinds k;
    k.Vat = CBVat->isChecked();
    k.VatMp = CBVatMP->isChecked();
    k.Rr = CBRR->isChecked();
    k.Crt = CBCrt->isChecked();
    k.Receipt = CBReceipt->isChecked();
    k.Internal = CBInternal->isChecked();
    k.Margin = CBMargin->isChecked();
    k.Daily = CBDaily->isChecked();
    return FvDocumentTypes(k);
}

// This getter and those that follow read the widgets as they stand, disabled ones included. An
// account or qualification comes back even if its document kind is not ticked, so its user has to
// go by the document kinds and the booking flags.
std::uint32_t TFvConversionWnd::GetGeneralSalesAccount() const
{
    return GeneralSalesAccountFrame->GetAccount();
}
std::uint32_t TFvConversionWnd::GetDomesticVatQualification() const
{
    return DomesticVatQualificationFrame->GetValue();
}
std::uint32_t TFvConversionWnd::GetICVatQualification() const
{
    return ICVatQualificationFrame->GetValue();
}
std::uint32_t TFvConversionWnd::GetExportVatQualification() const
{
    return ExportVatQualificationFrame->GetValue();
}
std::uint32_t TFvConversionWnd::GetInternalAccount() const
{
    return InternalAccountFrame->GetAccount();
}
std::uint32_t TFvConversionWnd::GetInternalVatQualification() const
{
    return InternalVatQualificationFrame->GetValue();
}
std::uint32_t TFvConversionWnd::GetRRAccount() const
{
    return RRAccountFrame->GetAccount();
}
std::uint32_t TFvConversionWnd::GetRRVatQualification() const
{
    return RRVatQualificationFrame->GetValue();
}
// Does not look at the chosen source: with RBWm ticked it still returns a folder if the combo has
// a row. BNextClick combines it with RBBw for that reason.
QString TFvConversionWnd::GetCompanyPath() const
{
    return BwCompaniesFrame->GetCompanyPath();
}
bool TFvConversionWnd::GetBookIntoPit() const
{
    return CBBookIntoPit->isChecked();
}
int TFvConversionWnd::GetPitBookingMethod() const
{
    return PitBookingMethod(*CBPitBookingMethod);
}
bool TFvConversionWnd::GetBookIntoVat() const
{
    return CBBookIntoVat->isChecked();
}
bool TFvConversionWnd::GetSkipDuplicates() const
{
    return CBSkipDuplicates->isChecked();
}
int TFvConversionWnd::GetSourceApp() const
{
    return RBBw->isChecked() ? Fvtolgconverter::kBillwise : Fvtolgconverter::kStockroom;
}
bool TFvConversionWnd::GetMarkFP() const
{
    return CBFP->isChecked();
}
bool TFvConversionWnd::GetMarkInternalWEW() const
{
    return CBInternalWEW->isChecked();
}
bool TFvConversionWnd::GetMarkDailyWEW() const
{
    return CBDailyWEW->isChecked();
}
bool TFvConversionWnd::GetTransferProcedures() const
{
    return CBProcedures->isChecked();
}
bool TFvConversionWnd::GetTransferGTU() const
{
    return CBGTU->isChecked();
}
// The rates in the internal and RR rows are not read; those kinds are cleared and disabled in the
// lump-sum mode, the one that shows rates.
double TFvConversionWnd::GetDefaultEwRate() const
{
    return DefaultEwRateFrame1->GetRate();
}
void TFvConversionWnd::RefreshCompanies()
{
    BwCompaniesFrame->Refresh();
}

// Takes a snapshot, so later changes in the window do not reach the returned object. It checks
// nothing itself and relies on BNextClick having accepted the source and on the rules having
// enabled BNext.
FvConversionOptions TFvConversionWnd::Options() const
{
    FvConversionOptions o;
    o.Source = GetSourceApp();
    o.BookKind = Mode;
    o.DateFrom = GetDateFrom();
    o.DateTo = GetDateTo();
    o.DocumentKinds = GetDocumentTypes();
    o.DefaultEwRate = GetDefaultEwRate();
    o.SalesAccount = GetGeneralSalesAccount();
    o.DomesticQualification = GetDomesticVatQualification();
    o.IntraCommunityQualification = GetICVatQualification();
    o.ExportQualification = GetExportVatQualification();
    o.InternalAccount = GetInternalAccount();
    o.InternalQualification = GetInternalVatQualification();
    o.RrAccount = GetRRAccount();
    o.RrQualification = GetRRVatQualification();
    o.CompanyPath = GetCompanyPath();
    o.BookIntoVat = GetBookIntoVat();
    o.VatBookingMethod = GetVatBookingMethod();
    o.BookIntoPit = GetBookIntoPit();
    o.PitBookingMethod = GetPitBookingMethod();
    // The order is domestic, intra-community, export, internal, RR. The five values share one
    // type, so a swap here would compile and silently apply one group's set to another.
    o.SpecialQualifications = {DomesticSpecialVatQualifications, ICSpecialVatQualifications,
                               ExportSpecialVatQualifications, InternalSpecialVatQualifications,
                               RRSpecialVatQualifications};
    o.SkipDuplicates = GetSkipDuplicates();
    o.MarkFp = GetMarkFP();
    o.MarkInternalWew = GetMarkInternalWEW();
    o.MarkDailyWew = GetMarkDailyWEW();
    o.TransferProcedures = GetTransferProcedures();
    o.TransferGtu = GetTransferGTU();
    return o;
}

/*
 * Builds the pages of the settings window and carries values between their controls and one
 * TMySettings that they share by reference. A constructor lays out the controls with the small
 * helpers at the top, LoadSettings fills them, and SaveSettings writes them back. Loading has to
 * come before saving: the page-layout frames get the layout they work on in LoadSettings, and a
 * save without a load would store controls that were not filled. The settings object must outlive
 * the pages. Widgets belong to their Qt parents, so the plain pointers kept in the pages are not
 * deleted here.
 */
#include "SettingsPages.h"

#include "AmountFunctions.h"
#include "AppSettings.h"
#include "BookPickFrames.h"
#include "CalendarWnd.h"
#include "Company.h"
#include "CompanyData.h"
#include "CompanyFrame.h"
#include "Exception.h"
#include "InputGuard.h"
#include "InputRule.h"
#include "IntegerText.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "PageLayoutFrame.h"
#include "SeqNoModeFrame.h"
#include "SeqNoTemplatesWnd.h"
#include "StringUtils.h"
#include "TextTrim.h"
#include "UiServices.h"
#include "VatPickFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The object name is what code looks the page up by, and it also names the page's picture in
// CaptureScreens; the caption is the text for the user.
void Page(TAppSettingsFrame& page, const QString& name, const QString& caption)
{
    page.setObjectName(name);
    page.setWindowTitle(caption);
}

// Adds a titled box to the page and gives it a vertical layout of its own, which the other helpers
// fill through LayoutOf. Without a name the box gets no object name.
QGroupBox* Group(QWidget* parent, QVBoxLayout* pageLayout, const QString& title,
                 const QString& name = {})
{
    auto* group = new QGroupBox(title, parent);
    if (!name.isEmpty())
        group->setObjectName(name);
    pageLayout->addWidget(group);
    // Constructing the layout with the group installs it there, so group->layout() returns this
    // very object later on.
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    return group;
}

QVBoxLayout* LayoutOf(QGroupBox* group)
{
    // The cast is unchecked and holds for boxes made by Group, which get a QVBoxLayout. A box with
    // another kind of layout must not be passed in.
    return static_cast<QVBoxLayout*>(group->layout());
}

QLabel* Note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // A label that does not wrap asks for the width of its whole text, and the long notes on these
    // pages would force the window that wide.
    label->setWordWrap(true);
    // The label is not in a layout yet; the caller adds it where it belongs.
    return label;
}

QLineEdit* LabelledEdit(QGroupBox* group, const QString& name, const QString& label)
{
    // A vertical layout stacks widgets in the order they are added, so the label has to go in
    // before its edit.
    LayoutOf(group)->addWidget(Note(group, label));
    auto* edit = NamedEdit(group, name);
    LayoutOf(group)->addWidget(edit);
    return edit;
}

QCheckBox* Check(QGroupBox* group, const QString& name, const QString& text)
{
    auto* box = new QCheckBox(text, group);
    box->setObjectName(name);
    // The group is the box's parent as well as its place in the layout, so the caller may keep the
    // pointer for as long as the page exists.
    LayoutOf(group)->addWidget(box);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in an edit field
    // could then press one of them.
    button->setAutoDefault(false);
    // Left out of the layouts on purpose of the callers, which put their buttons into rows of
    // their own.
    return button;
}

TPageLayoutFrame* LayoutFrame(QGroupBox* group, const QString& name)
{
    // The frame has no layout settings to work on yet; the page's LoadSettings sets Params before
    // it calls LoadParams.
    auto* frame = new TPageLayoutFrame(group);
    frame->setObjectName(name);
    LayoutOf(group)->addWidget(frame);
    return frame;
}

// A control under its label in a group.
template <typename Control>
Control* Labelled(QGroupBox* group, const QString& label, Control* control, const QString& name)
{
    // The template keeps the control's own type, so a caller gets for instance a
    // TBookAccountFrame* back and needs no cast to store it. The control is expected to have been
    // created already, with the group as its parent.
    control->setObjectName(name);
    LayoutOf(group)->addWidget(Note(group, label));
    LayoutOf(group)->addWidget(control);
    return control;
}

// The default entry's VAT rate: typed, or one of the usual rates and the two special ones.
QComboBox* RateCombo(QGroupBox* group, const QString& name)
{
    auto* combo = new QComboBox(group);
    // Must come first: the line edit exists only in an editable combo, and both the completer
    // setting and the input guard below need it.
    combo->setEditable(true);
    // The built-in completion would fill in the rest of a listed entry while the user types: a 2
    // would at once become 23.
    combo->setCompleter(nullptr);
    combo->addItems({u"23"_s, u"8"_s, u"7"_s, u"5"_s, u"4"_s, u"0"_s, u"zw."_s, u"n.p."_s});
    // Typed over, the rate is held to what a book entry takes, as in the entry editor.
    TInputGuard::Attach(*combo->lineEdit(), VatRateRefusal);
    return Labelled(group, u"Stawka VAT:"_s, combo, name);
}

double TakenRate(const QComboBox& combo)
{
    // Reads through the guard that RateCombo attached to the line edit, so the combo must come
    // from there. The text becomes the number that the settings hold, the reverse of LoadRate.
    return StrToVatRate(TakenText(GuardOf(*combo.lineEdit())));
}

void LoadRate(QComboBox* combo, double rate)
{
    // Clears the selection first. In an editable combo setCurrentText then just fills the edit
    // field, so a rate missing from the list, such as 6, can be shown as well as 23.
    combo->setCurrentIndex(-1);
    combo->setCurrentText(VatRateToStr(rate, true, false));
}

TPageLayoutFrame* PrintoutLayout(QWidget* page, QVBoxLayout* layout, const QString& name,
                                 const QString& note)
{
    // The asterisk in the title points to the note under the frame, so the note passed in has to
    // start with the same mark. Both book pages use this object name, so a search for the box
    // should start from its page.
    QGroupBox* group = Group(page, layout, u"Układ wydruku*:"_s, u"GBAutoUpdate"_s);
    TPageLayoutFrame* frame = LayoutFrame(group, name);
    LayoutOf(group)->addWidget(Note(group, note));
    return frame;
}

} // namespace

// --- book

TSettingsPageBook::TSettingsPageBook(TMySettings& settings, int year, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings)
{
    Page(*this, u"SettingsPageBook"_s, u"Księga"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    QGroupBox* entry = Group(this, layout, u"Domyślny wpis:"_s, u"GBBookItem"_s);
    SalesBookAccountFrame = Labelled(entry, u"Konto sprzedaży:"_s, new TBookAccountFrame(entry),
                                     u"SalesBookAccountFrame"_s);
    PurchaseBookAccountFrame = Labelled(entry, u"Konto zakupów:"_s, new TBookAccountFrame(entry),
                                        u"PurchaseBookAccountFrame"_s);
    SalesVatQualificationFrame =
        Labelled(entry, u"Sposób rozliczenia VAT dla sprzedaży:"_s,
                 new TVatQualificationFrame(entry), u"SalesVatQualificationFrame"_s);
    PurchaseVatQualificationFrame =
        Labelled(entry, u"Sposób rozliczenia VAT dla zakupów:"_s, new TVatQualificationFrame(entry),
                 u"PurchaseVatQualificationFrame"_s);
    VatSalesTypeFrame = Labelled(entry, u"Sprzedaż powiązana VAT:"_s, new TVatSalesTypeFrame(entry),
                                 u"VatSalesTypeFrame"_s);
    // Both account frames learn the year here, ahead of the SetAccount calls in LoadSettings,
    // which pass an account and no year.
    for (TBookAccountFrame* frame : {SalesBookAccountFrame, PurchaseBookAccountFrame})
        frame->SetYear(year);
    CBTaxRate = RateCombo(entry, u"CBTaxRate"_s);
    BookPageLayoutFrame =
        PrintoutLayout(this, layout, u"BookPageLayoutFrame"_s,
                       u"*) Nie zaleca się zmieniać układu wydruku księgi jeśli nie jest to "
                       u"konieczne, gdyż układ domyślny jest specjalnie dostosowany do znacznego "
                       u"rozmiaru poziomego tabeli księgi."_s);
    // The stretch takes up the spare height, so the boxes stay together at the top when the window
    // is taller than they need.
    layout->addStretch(1);
}

void TSettingsPageBook::LoadSettings()
{
    SalesBookAccountFrame->SetAccount(FSettings.BookItemSalesAccount);
    PurchaseBookAccountFrame->SetAccount(FSettings.BookItemPurchaseAccount);
    SalesVatQualificationFrame->SetValue(FSettings.BookItemSalesVatQualification);
    PurchaseVatQualificationFrame->SetValue(FSettings.BookItemPurchaseVatQualification);
    VatSalesTypeFrame->SetValue(FSettings.BookItemVatSalesType);
    LoadRate(CBTaxRate, FSettings.BookItemVatRate);
    // The frame gets a pointer straight to the layout inside the settings. SaveSettings sets no
    // pointer of its own and relies on this one.
    BookPageLayoutFrame->Params = &FSettings.BookLayout();
    BookPageLayoutFrame->LoadParams();
}

void TSettingsPageBook::SaveSettings()
{
    FSettings.BookItemSalesAccount = SalesBookAccountFrame->GetAccount();
    FSettings.BookItemPurchaseAccount = PurchaseBookAccountFrame->GetAccount();
    FSettings.BookItemSalesVatQualification = SalesVatQualificationFrame->GetValue();
    FSettings.BookItemPurchaseVatQualification = PurchaseVatQualificationFrame->GetValue();
    FSettings.BookItemVatSalesType = VatSalesTypeFrame->GetValue();
    // Taken through the field's guard and turned into a number, not stored as the text in the
    // combo.
    FSettings.BookItemVatRate = TakenRate(*CBTaxRate);
    // Writes through the Params pointer from LoadSettings, so this page must have been loaded
    // before.
    BookPageLayoutFrame->SaveParams();
}

// --- lump-sum record

TSettingsPageEwBook::TSettingsPageEwBook(TMySettings& settings, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings)
{
    // Built like the book page but without account frames, so it needs no year, and with a check
    // box for purchases of its own. Its settings are separate fields, so changing the defaults
    // here leaves those of the book alone.
    Page(*this, u"SettingsPageEwBook"_s, u"Ewidencja ryczałtu"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    QGroupBox* entry = Group(this, layout, u"Domyślny wpis:"_s, u"GBEwBookItem"_s);
    EwSalesVatQualificationFrame =
        Labelled(entry, u"Sposób rozliczenia VAT dla sprzedaży:"_s,
                 new TVatQualificationFrame(entry), u"EwSalesVatQualificationFrame"_s);
    EwPurchaseVatQualificationFrame =
        Labelled(entry, u"Sposób rozliczenia VAT dla zakupów:"_s, new TVatQualificationFrame(entry),
                 u"EwPurchaseVatQualificationFrame"_s);
    CBEwVatPurchaseSkipInBook = Check(entry, u"CBEwVatPurchaseSkipInBook"_s,
                                      u"Zakup VAT domyślnie niewidoczny w ewidencji"_s);
    EwVatSalesTypeFrame = Labelled(entry, u"Sprzedaż powiązana VAT:"_s,
                                   new TVatSalesTypeFrame(entry), u"EwVatSalesTypeFrame"_s);
    CBEwTaxRate = RateCombo(entry, u"CBEwTaxRate"_s);
    EwBookPageLayoutFrame =
        PrintoutLayout(this, layout, u"EwBookPageLayoutFrame"_s,
                       u"*) Nie zaleca się zmieniać układu wydruku ewidencji ryczałtu jeśli nie "
                       u"jest to konieczne, gdyż układ domyślny jest dostosowany do znacznego "
                       u"rozmiaru poziomego tabeli ewidencji."_s);
    layout->addStretch(1);
}

void TSettingsPageEwBook::LoadSettings()
{
    EwSalesVatQualificationFrame->SetValue(FSettings.EwBookItemSalesVatQualification);
    EwPurchaseVatQualificationFrame->SetValue(FSettings.EwBookItemPurchaseVatQualification);
    CBEwVatPurchaseSkipInBook->setChecked(FSettings.EwVatPurchaseSkipInBook);
    EwVatSalesTypeFrame->SetValue(FSettings.EwBookItemVatSalesType);
    LoadRate(CBEwTaxRate, FSettings.EwBookItemVatRate);
    // As on the book page, this pointer is also what SaveParams in SaveSettings works on.
    EwBookPageLayoutFrame->Params = &FSettings.EwBookLayout();
    EwBookPageLayoutFrame->LoadParams();
}

void TSettingsPageEwBook::SaveSettings()
{
    FSettings.EwBookItemSalesVatQualification = EwSalesVatQualificationFrame->GetValue();
    FSettings.EwBookItemPurchaseVatQualification = EwPurchaseVatQualificationFrame->GetValue();
    FSettings.EwVatPurchaseSkipInBook = CBEwVatPurchaseSkipInBook->isChecked();
    FSettings.EwBookItemVatSalesType = EwVatSalesTypeFrame->GetValue();
    FSettings.EwBookItemVatRate = TakenRate(*CBEwTaxRate);
    EwBookPageLayoutFrame->SaveParams();
}

// --- company

TSettingsPageCompany::TSettingsPageCompany(TMySettings& settings, UiServices& ui, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings),
      FCompany(std::make_unique<Lgdataspace::TCompany>()), FCalendar(new TCalendarWnd(this))
{
    // The page edits a company object of its own, FCompany, and not the settings directly. The
    // calendar is made in the initialiser list because the frame below takes a reference to it.
    Page(*this, u"SettingsPageCompany"_s, u"Firma"_s);
    auto* layout = new QVBoxLayout(this);
    QGroupBox* group = Group(this, layout, u"Ogólne (domyślne) dane firmy:"_s);
    CompanyFrame = new TCompanyFrame(ui, *FCalendar, group);
    // Both legal forms keep a full name here: it heads the printouts.
    CompanyFrame->FNameAlwaysEditable = true;
    LayoutOf(group)->addWidget(CompanyFrame);
    layout->addStretch(1);
}

// Defaulted here, where Company.h makes TCompany a complete type: the unique_ptr must see the
// whole class to delete it.
TSettingsPageCompany::~TSettingsPageCompany() = default;

void TSettingsPageCompany::LoadSettings()
{
    // The settings go into the page's own company object first and from there into the frame. The
    // order matters, as the frame shows what the object holds when LoadFromObject runs.
    AssignCompanyFromSettings(FSettings, *FCompany);
    CompanyFrame->FCompany = FCompany.get();
    CompanyFrame->LoadFromObject();
}

void TSettingsPageCompany::SaveSettings()
{
    CompanyFrame->FCompany = FCompany.get();
    // The way back in the same two steps: frame to object, then object to settings. A value that
    // the frame does not write keeps what the last load put into the object, so that is what
    // returns to the settings.
    CompanyFrame->SaveToObject();
    AssignSettingsFromCompany(*FCompany, FSettings);
}

// --- documents

TSettingsPageDocuments::TSettingsPageDocuments(TMySettings& settings, UiServices& ui,
                                               TSeqNoTemplatesWnd& templates, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings), FUi(ui), FTemplates(templates)
{
    Page(*this, u"SettingsPageDocuments"_s, u"Dowody księgowe"_s);
    auto* layout = new QVBoxLayout(this);
    QGroupBox* numbering =
        Group(this, layout, u"Numeracja dokumentów wystawianych w programie:"_s, u"GBNumbering"_s);
    auto* row = new QHBoxLayout;
    SeqNoModeFrame = new TSeqNoModeFrame(numbering);
    BSerialNoTemplates = Button(numbering, u"BSerialNoTemplates"_s, u"Szablony..."_s);
    // The mode frame takes the spare width of the row and the button keeps its natural size.
    row->addWidget(SeqNoModeFrame, 1);
    row->addWidget(BSerialNoTemplates);
    LayoutOf(numbering)->addLayout(row);
    InternalReceiptPageLayoutFrame =
        LayoutFrame(Group(this, layout, u"Układ wydruku:"_s), u"InternalReceiptPageLayoutFrame"_s);
    layout->addStretch(1);
    // Keeps the button in step when the mode changes in the frame. The callback captures this, and
    // the frame is a child of the page.
    SeqNoModeFrame->OnModeChanged = [this](TSeqNoModeFrame&) { UpdateTemplatesButton(); };
    connect(BSerialNoTemplates, &QPushButton::clicked, this,
            &TSettingsPageDocuments::BSerialNoTemplatesClick);
}

void TSettingsPageDocuments::LoadSettings()
{
    SeqNoModeFrame->SetMode(FSettings.SeqNoMode);
    // The templates window is handed in from outside and is filled here, so that it shows the
    // stored templates whenever the button opens it later.
    FTemplates.LoadTemplates(FSettings.SeqNoTemplates());
    InternalReceiptPageLayoutFrame->Params = &FSettings.InternalReceiptLayout();
    InternalReceiptPageLayoutFrame->LoadParams();
    // Called outright, so the button is right after loading whether or not SetMode reports a
    // change through OnModeChanged.
    UpdateTemplatesButton();
}

void TSettingsPageDocuments::SaveSettings()
{
    FSettings.SeqNoMode = SeqNoModeFrame->GetMode();
    // This page passes the templates to the settings here and not when their window closes, so
    // they are stored together with the rest of the page.
    FTemplates.SaveTemplates(FSettings.SeqNoTemplates());
    InternalReceiptPageLayoutFrame->SaveParams();
}

void TSettingsPageDocuments::UpdateTemplatesButton()
{
    // The button works in mode 2 alone; with mode 0 or 1 it is greyed out. The number must match
    // the one SeqNoModeFrame gives for that choice.
    BSerialNoTemplates->setEnabled(SeqNoModeFrame->GetMode() == 2);
}

void TSettingsPageDocuments::BSerialNoTemplatesClick()
{
    // The scope object needs a name: it has to last until RunModal returns, and an unnamed
    // temporary would be gone at the end of its own line. window() is the top-level window that
    // holds this page.
    const TDynamicPopupScope popup(FTemplates, window());
    FUi.RunModal(FTemplates);
}

// --- declarations

TSettingsPageDeclarations::TSettingsPageDeclarations(TMySettings& settings, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings)
{
    Page(*this, u"SettingsPageDeclarations"_s, u"Deklaracje"_s);
    auto* layout = new QVBoxLayout(this);
    QGroupBox* group = Group(this, layout, u"VAT-7 / VAT-7K:"_s);
    EVat7TaxOffice = LabelledEdit(group, u"EVat7TaxOffice"_s,
                                  u"Urząd skarbowy, do którego adresowana jest deklaracja:"_s);
    // Serves as a heading for the three edits that follow, so it has no control of its own and is
    // added by hand.
    auto* person = Note(group, u"Osoba składająca deklarację w imieniu podatnika:"_s);
    LayoutOf(group)->addWidget(person);
    EVat7FirstName = LabelledEdit(group, u"EVat7FirstName"_s, u"Imię:"_s);
    EVat7LastName = LabelledEdit(group, u"EVat7LastName"_s, u"Nazwisko:"_s);
    EVat7Phone = LabelledEdit(group, u"EVat7Phone"_s, u"Telefon kontaktowy:"_s);
    layout->addStretch(1);
}

void TSettingsPageDeclarations::LoadSettings()
{
    EVat7TaxOffice->setText(FSettings.Vat7TaxOffice);
    EVat7FirstName->setText(FSettings.Vat7FirstName);
    EVat7LastName->setText(FSettings.Vat7LastName);
    EVat7Phone->setText(FSettings.Vat7Phone);
}

void TSettingsPageDeclarations::SaveSettings()
{
    // The text is trimmed on its way into the settings; the field itself keeps what was typed
    // until the next load.
    FSettings.Vat7TaxOffice = TrimmedText(EVat7TaxOffice->text());
    FSettings.Vat7FirstName = TrimmedText(EVat7FirstName->text());
    FSettings.Vat7LastName = TrimmedText(EVat7LastName->text());
    FSettings.Vat7Phone = TrimmedText(EVat7Phone->text());
}

// --- printouts

TSettingsPageRecords::TSettingsPageRecords(TMySettings& settings, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings)
{
    Page(*this, u"SettingsPageRecords"_s, u"Wydruki"_s);
    auto* layout = new QVBoxLayout(this);
    // Three layout frames stand on this page, so margins and spacing are tight. There is no
    // stretch at the end, and spare height goes to the boxes.
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    FixedAssetsPageLayoutFrame = LayoutFrame(Group(this, layout, u"Ewidencja środków trwałych:"_s),
                                             u"FixedAssetsPageLayoutFrame"_s);
    CashRegisterPageLayoutFrame = LayoutFrame(Group(this, layout, u"Ewidencja kasowa PIT:"_s),
                                              u"CashRegisterPageLayoutFrame"_s);
    EquipmentPageLayoutFrame = LayoutFrame(Group(this, layout, u"Ewidencja wyposażenia:"_s),
                                           u"EquipmentPageLayoutFrame"_s);
}

void TSettingsPageRecords::LoadSettings()
{
    // Each frame must be paired with the layout of its own printout. With two swapped,
    // SaveSettings would write one printout's layout over the other's.
    FixedAssetsPageLayoutFrame->Params = &FSettings.FixedAssetsLayout();
    FixedAssetsPageLayoutFrame->LoadParams();
    EquipmentPageLayoutFrame->Params = &FSettings.EquipmentLayout();
    EquipmentPageLayoutFrame->LoadParams();
    CashRegisterPageLayoutFrame->Params = &FSettings.CashRegisterLayout();
    CashRegisterPageLayoutFrame->LoadParams();
}

void TSettingsPageRecords::SaveSettings()
{
    // The three saves go through the pointers set in LoadSettings and are independent of each
    // other, so their order does not matter.
    FixedAssetsPageLayoutFrame->SaveParams();
    EquipmentPageLayoutFrame->SaveParams();
    CashRegisterPageLayoutFrame->SaveParams();
}

// --- database

TSettingsPageDatabase::TSettingsPageDatabase(TMySettings& settings, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings)
{
    Page(*this, u"SettingsPageDatabase"_s, u"Baza danych"_s);
    auto* layout = new QVBoxLayout(this);
    QGroupBox* backup = Group(this, layout, u"Automatyczna archiwizacja:"_s, u"GBAutobackup"_s);
    LayoutOf(backup)->addWidget(Note(
        backup, u"Jeśli chcesz, aby przy każdym zakończeniu swojej pracy program automatycznie "
                "wykonywał kopię zapasową danych, ustaw poniższe opcje:"_s));
    CBDoAutobackup =
        Check(backup, u"CBDoAutobackup"_s, u"Wykonuj automatyczną kopię bazy danych"_s);
    CBCompressAutobackup = Check(backup, u"CBCompressAutobackup"_s, u"Kompresuj pliki (ZIP)"_s);
    LayoutOf(backup)->addWidget(Note(
        backup,
        u"Kopia automatyczna zapisywana jest w podkatalogu \"Autobackup\" katalogu programu."_s));
    QGroupBox* updates = Group(this, layout, u"Automatyczne aktualizacje:"_s);
    CBCustomersAutoSave =
        Check(updates, u"CBCustomersAutoSave"_s, u"Automatycznie dopisuj kontrahentów do bazy"_s);
    layout->addStretch(1);
    // clicked comes from the user's clicks and not from setChecked, which is why LoadSettings has
    // to call the handler itself.
    connect(CBDoAutobackup, &QCheckBox::clicked, this, &TSettingsPageDatabase::CBDoAutobackupClick);
}

void TSettingsPageDatabase::LoadSettings()
{
    CBDoAutobackup->setChecked(FSettings.DoAutobackup);
    CBCompressAutobackup->setChecked(FSettings.CompressAutobackup);
    // Runs after the box got its value, since the handler reads it. Without this call the ZIP box
    // could stay enabled while the automatic copy is off.
    CBDoAutobackupClick();
    CBCustomersAutoSave->setChecked(FSettings.CustomersAutoSave);
}

void TSettingsPageDatabase::SaveSettings()
{
    FSettings.DoAutobackup = CBDoAutobackup->isChecked();
    // Stored even while the box is greyed out, so the choice of compression survives switching the
    // automatic copy off and on again.
    FSettings.CompressAutobackup = CBCompressAutobackup->isChecked();
    FSettings.CustomersAutoSave = CBCustomersAutoSave->isChecked();
}

void TSettingsPageDatabase::CBDoAutobackupClick()
{
    CBCompressAutobackup->setEnabled(CBDoAutobackup->isChecked());
}

// --- the invoicing program's folder

TSettingsPageFv::TSettingsPageFv(TMySettings& settings, UiServices& ui, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings), FUi(ui)
{
    Page(*this, u"SettingsPageFv"_s, u"Billwise"_s);
    auto* layout = new QVBoxLayout(this);
    QGroupBox* group = Group(this, layout, u"Główny katalog aplikacji:"_s);
    auto* row = new QHBoxLayout;
    EFvDirectory = NamedEdit(group, u"EFvDirectory"_s);
    SBFvDirectory = new QToolButton(group);
    SBFvDirectory->setObjectName(u"SBFvDirectory"_s);
    SBFvDirectory->setText(u"..."_s);
    // The path field takes the spare width, the button beside it just what it needs.
    row->addWidget(EFvDirectory, 1);
    row->addWidget(SBFvDirectory);
    LayoutOf(group)->addLayout(row);
    auto* buttons = new QHBoxLayout;
    BAutoSearchFvDirectory =
        Button(group, u"BAutoSearchFvDirectory"_s, u"Odszukaj automatycznie"_s);
    BVerifyFvDirectory = Button(group, u"BVerifyFvDirectory"_s, u"Weryfikuj"_s);
    buttons->addWidget(BAutoSearchFvDirectory);
    buttons->addWidget(BVerifyFvDirectory);
    buttons->addStretch(1);
    LayoutOf(group)->addLayout(buttons);
    LayoutOf(group)->addWidget(Note(
        group, u"W celu umożliwienia współpracy z programem Billwise należy podać ścieżkę do "
               "katalogu, w którym jest on zainstalowany. Można zrobić to ręcznie lub podjąć próbę "
               "automatycznego odszukania."_s));
    layout->addStretch(1);
    connect(SBFvDirectory, &QToolButton::clicked, this, &TSettingsPageFv::SBFvDirectoryClick);
    connect(BAutoSearchFvDirectory, &QPushButton::clicked, this,
            &TSettingsPageFv::BAutoSearchFvDirectoryClick);
    connect(BVerifyFvDirectory, &QPushButton::clicked, this,
            &TSettingsPageFv::BVerifyFvDirectoryClick);
}

void TSettingsPageFv::LoadSettings()
{
    EFvDirectory->setText(FSettings.FvDirectory);
}

void TSettingsPageFv::SaveSettings()
{
    // Stored as typed apart from the trimming: saving does not check that the folder exists. The
    // check is a separate button.
    FSettings.FvDirectory = TrimmedText(EFvDirectory->text());
}

void TSettingsPageFv::SBFvDirectoryClick()
{
    // The dialog starts from the folder in the field. When it returns no folder, the condition is
    // false and the field stays as it was.
    if (const auto folder = FUi.SelectFolder(u"Folder programu Billwise"_s, EFvDirectory->text()))
        EFvDirectory->setText(*folder);
}

void TSettingsPageFv::BAutoSearchFvDirectoryClick()
{
    // A refusal ends here without a message, before the registry is searched. After consent the
    // user is told the outcome either way.
    if (!ConfirmMsg(FUi,
                    u"Podjęta zostanie próba odnalezienia katalogu programu Billwise na "
                    "podstawie informacji zawartych w Rejestrze systemu Windows. Kontynuować?"_s))
        return;
    if (FindFolderInRegistry())
        NotifyMsg(FUi, u"Znaleziono katalog, w którym prawdopodobnie zainstalowany jest program "
                       "Billwise."_s);
    else
        WarnMsg(FUi, u"Nie można było odnaleźć katalogu, w którym zainstalowany jest program "
                     "Billwise. Należy go odszukać ręcznie."_s);
}

void TSettingsPageFv::BVerifyFvDirectoryClick()
{
    QString path = TrimmedText(EFvDirectory->text());
    // The separator is added just when it is missing, so C:/Apps and C:/Apps/ both lead to
    // C:/Apps/bw.exe.
    if (!path.endsWith(u'/'))
        path += u'/';
    // isFile is false for a missing file and also for a folder of that name. The file is not
    // opened, so the answer rests on its name alone, and the messages are worded as a guess.
    if (QFileInfo(path + u"bw.exe"_s).isFile())
        NotifyMsg(FUi,
                  u"Wydaje się, że w podanym katalogu znajduje się kopia programu Billwise."_s);
    else
        WarnMsg(FUi, u"Wydaje się, że podany katalog nie zawiera programu Billwise!"_s);
}

// --- the sales-and-warehouse server

TSettingsPageWm::TSettingsPageWm(TMySettings& settings, QWidget* parent)
    : TAppSettingsFrame(parent), FSettings(settings)
{
    Page(*this, u"SettingsPageWm"_s, u"Stockroom"_s);
    auto* layout = new QVBoxLayout(this);
    QGroupBox* group = Group(this, layout, u"Lokalizacja serwera programu:"_s);
    LayoutOf(group)->addWidget(Note(
        group, u"Podaj lokalizację serwera programu Stockroom. Import danych sprzedaży wymaga "
               "także zalogowania się jako użytkownik z prawem do przeglądania listy wystawionych "
               "faktur i ich otwierania."_s));
    EServerPath = LabelledEdit(group, u"EServerPath"_s, u"Adres serwera:"_s);
    // The edit is created with its name, and Labelled sets the same name again while placing it
    // under its label.
    EServerPort = Labelled(group, u"Port serwera:"_s, NamedNumberEdit(group, u"EServerPort"_s, 0),
                           u"EServerPort"_s);
    // The bounds are passed as functions that the guard calls for their values; here both are
    // constant, 1 and kLastPort.
    GuardWholeInRange(
        *EServerPort, [] { return 1; }, [] { return kLastPort; });
    EServerPort->setAlignment(Qt::AlignCenter);
    EServerPort->setMaximumWidth(100);
    CBServerUseSSL = Check(group, u"CBServerUseSSL"_s, u"Połączenie szyfrowane (TLS)"_s);
    BDefaultServer = Button(group, u"BDefaultServer"_s, u"Domyślne"_s);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(BDefaultServer);
    LayoutOf(group)->addLayout(row);
    layout->addStretch(1);
    connect(BDefaultServer, &QPushButton::clicked, this, &TSettingsPageWm::BDefaultServerClick);
}

void TSettingsPageWm::LoadSettings()
{
    EServerPath->setText(FSettings.FvServerPath);
    // A port of 0, which SaveSettings stores when no port can be read, comes back here as the text
    // 0.
    EServerPort->setText(QString::number(FSettings.FvServerPort));
    CBServerUseSSL->setChecked(FSettings.FvServerUseSSL);
}

void TSettingsPageWm::SaveSettings()
{
    FSettings.FvServerPath = TrimmedText(EServerPath->text());
    FSettings.FvServerUseSSL = CBServerUseSSL->isChecked();
    // A typed port is refused past 1-65535 beside the field; a text the program set that no
    // port reads ("-", one past 65535) gives 0, never a cut number.
    try {
        // The conversion is checked against 16 bits: 70000 cut to size would turn into port 4464,
        // whereas here it ends in the handler below. Address and encryption are stored before
        // this, so a bad port does not hold them back.
        FSettings.FvServerPort = TakenWhole<std::uint16_t>(GuardOf(*EServerPort));
    } catch (const EConvertError&) {
        FSettings.FvServerPort = 0;
    }
}

void TSettingsPageWm::BDefaultServerClick()
{
    // Fills the controls and leaves the settings alone; the defaults are stored with the next
    // SaveSettings. The port goes in as text because it is read back through the same field as a
    // typed one.
    EServerPath->setText(u"localhost"_s);
    EServerPort->setText(u"4501"_s);
    CBServerUseSSL->setChecked(false);
}

/*
 * Builds and runs the window in which the user picks the source of KSeF invoices, on line or XML
 * files, and the book that receives them. The constructor creates the controls, largely from the
 * tables below, and Prepare then fills them from the target month and the settings.
 * UpdateInterface derives visibility, enabled states and labels from the current state, so
 * handlers call it after a change. The file list exists twice, as FFiles and as rows of
 * FilesListView, and both must keep the same order. BNextClick passes the choices to
 * CheckKsefConversion and closes the window with 1, and Options returns the same choices in the
 * form the conversion takes.
 */
#include "KsefConversionWnd.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookMonth.h"
#include "BookPickFrames.h"
#include "ColumnFit.h"
#include "DateUtils.h"
#include "DefaultEwRateFrame.h"
#include "EwBook.h"
#include "Exception.h"
#include "ImportWizardParts.h"
#include "Ksef2Client.h"
#include "Ksef2Commons.h"
#include "Ksef2InvoicesMetadataSubjectTypeFrame.h"
#include "KsefSettingsWnd.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "WholeNumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <span>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using namespace Importwizardparts;

namespace {

// A moment of 0 means the time could not be read and gives an empty cell instead of a date. Hours
// and minutes are padded to two digits, so five past nine shows as "09:05".
QString ModifiedText(TDateTime moment)
{
    if (moment <= 0)
        return {};
    const TimeParts t = DecodeTime(moment);
    return DateToText(moment, false) + u' ' +
           u"%1:%2"_s.arg(int(t.Hour), 2, 10, QChar(u'0')).arg(int(t.Minute), 2, 10, QChar(u'0'));
}

using Wnd = TKsefConversionWnd;

// The controls the window builds from data, in the order they are made (which is the tab order).
struct SourceButton
{
    // A pointer to member: the building loop stores the new button in this field of the window, so
    // a table row is enough to create, name and publish a control.
    QToolButton* Wnd::*Button;
    const char16_t* Name;
    const char16_t* Text;
};
constexpr SourceButton kSourceButtons[] = {
    {&Wnd::SBKsef, u"SBKsef", u"KSeF online"},
    {&Wnd::SBFiles, u"SBFiles", u"Lokalne pliki XML"},
};

struct CommandButton
{
    QPushButton* Wnd::*Button;
    const char16_t* Name;
    const char16_t* Text;
    // Connected to the button's clicked signal by AddCommandButtons, so a new button needs a row
    // with a handler and no further wiring.
    void (Wnd::*Click)();
};
constexpr CommandButton kAuthenticationButtons[] = {
    {&Wnd::BKsefAuthentication, u"BKsefAuthentication", u"Uwierzytelnienie",
     &Wnd::BKsefAuthenticationClick},
    {&Wnd::BKsefSettings, u"BKsefSettings", u"Ustawienia...", &Wnd::BKsefSettingsClick},
};
constexpr CommandButton kFileButtons[] = {
    {&Wnd::BAddNewFiles, u"BAddNewFiles", u"Dodaj nowe...", &Wnd::BAddNewFilesClick},
    {&Wnd::BDeleteSelectedFiles, u"BDeleteSelectedFiles", u"Wyczyść wybrane",
     &Wnd::BDeleteSelectedFilesClick},
    {&Wnd::BClearFiles, u"BClearFiles", u"Wyczyść wszystkie", &Wnd::BClearFilesClick},
};

struct MenuCommand
{
    QAction* Wnd::*Action;
    const char16_t* Name;
    const char16_t* Text;
    // The separator goes above the entry, which splits this menu into create, then restore and
    // wipe, then revoke.
    bool SeparatorBefore;
    void (Wnd::*Click)();
};
constexpr MenuCommand kAuthenticationMenu[] = {
    {&Wnd::popCreateNewKsefAuthentication, u"popCreateNewKsefAuthentication", u"Utwórz nowe...",
     false, &Wnd::popCreateNewKsefAuthenticationClick},
    {&Wnd::popRestoreKsefAuthentication, u"popRestoreKsefAuthentication", u"Przywróć zapisane...",
     true, &Wnd::popRestoreKsefAuthenticationClick},
    {&Wnd::popWipeKsefAuthentication, u"popWipeKsefAuthentication", u"Wyczyść zapisane...", false,
     &Wnd::popWipeKsefAuthenticationClick},
    {&Wnd::popRevokeKsefAuthentication, u"popRevokeKsefAuthentication", u"Unieważnij...", true,
     &Wnd::popRevokeKsefAuthenticationClick},
};

// The invoice kinds asked for on line, four to a row.
struct KindBox
{
    QCheckBox* Wnd::*Box;
    const char16_t* Name;
    const char16_t* Text;
};
// The order is also the bit order of GetInvoiceKinds: VAT is bit 0 (1) and KOR_ROZ is bit 6 (64).
// Moving a row changes the meaning of the mask, and a std::uint8_t has room for eight kinds at
// most.
constexpr KindBox kKindBoxes[] = {
    {&Wnd::CBKsefVat, u"CBKsefVat", u"VAT"},
    {&Wnd::CBKsefZal, u"CBKsefZal", u"ZAL"},
    {&Wnd::CBKsefRoz, u"CBKsefRoz", u"ROZ"},
    {&Wnd::CBKsefUpr, u"CBKsefUpr", u"UPR"},
    {&Wnd::CBKsefKor, u"CBKsefKor", u"KOR"},
    {&Wnd::CBKsefKorZal, u"CBKsefKorZal", u"KOR_ZAL"},
    {&Wnd::CBKsefKorRoz, u"CBKsefKorRoz", u"KOR_ROZ"},
};
constexpr int kKindsPerRow = 4;

// The buttons in row, each named, with its click handler.
void AddCommandButtons(Wnd& window, QWidget* parent, QBoxLayout& row,
                       std::span<const CommandButton> buttons)
{
    for (const CommandButton& command : buttons) {
        QPushButton* button = Named(new QPushButton(QString::fromUtf16(command.Text), parent),
                                    QString::fromUtf16(command.Name));
        // Fills the window's own field. UpdateInterface uses several of these buttons, so the
        // panels must be built before its first call.
        window.*command.Button = button;
        QObject::connect(button, &QPushButton::clicked, &window, command.Click);
        row.addWidget(button);
    }
}

const QString kMachineConversionNotice =
    u"Oparta na powtarzalnym algorytmie maszynowa konwersja danych może nie uwzględniać "
    u"wszystkich okoliczności oraz specyfiki indywidualnych przypadków i powinna podlegać "
    u"weryfikacji przez człowieka."_s;
const QString kSourcesNotice =
    u"Zaimportowane mogą zostać faktury albo online bezpośrednio z KSeF, albo z lokalnych plików "
    u"KSeF-XML. W przypadku plików ich nazwy (bez rozszerzenia) powinny odpowiadać poprawnemu "
    u"numerowi KSeF. W przeciwnym razie dokument zostanie oznaczony jako offline. Faktury w "
    u"walutach innych niż PLN importowane są wyłącznie, gdy zadeklarowano w nich kurs wymiany w "
    u"polu Faktura::Fa::KursWalutyZ albo jeden kurs w polach KursWaluty wszystkich wierszy."_s;

} // namespace

// The order matters: BuildSource and BuildTarget create the controls that the layout, the
// connections and the closing UpdateInterface use. Values that depend on the target month are not
// set here but in Prepare.
TKsefConversionWnd::TKsefConversionWnd(UiServices& ui, Ksef2Commands& commands,
                                       TKsefSettingsWnd& settingsWnd, TMySettings& settings,
                                       QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FCommands(commands), FSettingsWnd(settingsWnd),
      FSettings(settings)
{
    setObjectName(u"KsefConversionWnd"_s);
    setWindowTitle(u"Import faktur z Krajowego Systemu e-Faktur"_s);
    SetDynamicPopup(true);
    BuildSource();
    BuildTarget();
    QHBoxLayout* buttons = AddWizardButtons(this, BNext, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBSource, 1);
    layout->addWidget(GBTarget);
    layout->addLayout(buttons);

    // clicked is emitted for user clicks and not for setChecked, so code that ticks a box or picks
    // a source itself must call UpdateInterface afterwards, as Prepare does through ClearFiles.
    for (QToolButton* source : {SBKsef, SBFiles})
        connect(source, &QToolButton::clicked, this, &TKsefConversionWnd::UpdateInterface);
    connect(FilesListView, &QTreeWidget::itemSelectionChanged, this,
            &TKsefConversionWnd::UpdateInterface);
    connect(CBBookIntoPit, &QCheckBox::clicked, this, &TKsefConversionWnd::UpdateInterface);
    connect(BNext, &QPushButton::clicked, this, &TKsefConversionWnd::BNextClick);
    connect(BCancel, &QPushButton::clicked, this, &TKsefConversionWnd::BCancelClick);
    setMinimumSize(638, 588);
    setMaximumWidth(760);
    resize(640, 600);
    // Shows one source panel and hides the other from the start; without it both would be visible
    // until the first click.
    UpdateInterface();
}

void TKsefConversionWnd::BuildSource()
{
    GBSource = Named(new QGroupBox(u"Źródło danych:"_s, this), u"GBSource"_s);
    // A button group is exclusive by default, so the two checkable buttons act like radio buttons.
    // GetSourceType relies on this when it tests SBKsef alone.
    auto* sources = new QButtonGroup(this);
    auto* sourceRow = new QHBoxLayout;
    for (const SourceButton& source : kSourceButtons) {
        auto* button = Named(new QToolButton(GBSource), QString::fromUtf16(source.Name));
        button->setText(QString::fromUtf16(source.Text));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumWidth(140);
        sources->addButton(button);
        sourceRow->addWidget(button);
        this->*source.Button = button;
    }
    // An exclusive group starts with nothing checked; this makes on line the initial source.
    SBKsef->setChecked(true);
    sourceRow->addStretch(1);
    BuildKsefPanel();
    BuildFilesPanel();
    Label3 = Named(new QLabel(kMachineConversionNotice, GBSource), u"Label3"_s);
    Label1 = Named(new QLabel(kSourcesNotice, GBSource), u"Label1"_s);
    auto* source = new QVBoxLayout(GBSource);
    source->addLayout(sourceRow);
    // Both panels sit in the layout with the same stretch. UpdateInterface keeps one of them
    // hidden, and a hidden widget takes no space, so they appear to share one place.
    source->addWidget(KsefPanel, 1);
    source->addWidget(FilesPanel, 1);
    for (QLabel* label : {Label3, Label1}) {
        label->setWordWrap(true);
        source->addWidget(label);
    }
}

void TKsefConversionWnd::BuildKsefPanel()
{
    KsefPanel = Named(new QWidget(GBSource), u"KsefPanel"_s);
    auto* ksef = new QGridLayout(KsefPanel);
    ksef->setContentsMargins(0, 0, 0, 0);
    auto* authRow = new QHBoxLayout;
    LActiveKsefAuthentication = Named(new QLabel(u"Aktualne uwierzytelnienie: BRAK"_s, KsefPanel),
                                      u"LActiveKsefAuthentication"_s);
    authRow->addWidget(LActiveKsefAuthentication, 1);
    AddCommandButtons(*this, KsefPanel, *authRow, kAuthenticationButtons);
    ksef->addLayout(authRow, 0, 0, 1, 2);
    // The menu belongs to the window and not to a button; BKsefAuthenticationClick opens it at its
    // button.
    KsefMenu = Named(new QMenu(this), u"KsefMenu"_s);
    for (const MenuCommand& command : kAuthenticationMenu) {
        if (command.SeparatorBefore)
            KsefMenu->addSeparator();
        QAction* action = KsefMenu->addAction(QString::fromUtf16(command.Text));
        action->setObjectName(QString::fromUtf16(command.Name));
        connect(action, &QAction::triggered, this, command.Click);
        // The action is kept in a field because UpdateInterface enables and disables each entry
        // separately.
        this->*command.Action = action;
    }

    LMonth = Named(new QLabel(u"Okres źródłowy:"_s, KsefPanel), u"LMonth"_s);
    // The helper makes both controls and returns them together; std::tie spreads the result over
    // the two fields.
    std::tie(CBMonth, EYearM) = AddMonthPicker(KsefPanel);
    EYearM->setAlignment(Qt::AlignCenter);
    auto* period = new QHBoxLayout;
    period->addWidget(CBMonth);
    period->addWidget(EYearM);
    period->addStretch(1);
    ksef->addWidget(LMonth, 1, 0);
    ksef->addLayout(period, 1, 1);

    LSubjectType = Named(new QLabel(u"Rodzaj podmiotu KSeF:"_s, KsefPanel), u"LSubjectType"_s);
    KsefSubjectTypeFrame =
        Named(new TKsef2InvoicesMetadataSubjectTypeFrame(KsefPanel), u"KsefSubjectTypeFrame"_s);
    ksef->addWidget(LSubjectType, 2, 0);
    ksef->addWidget(KsefSubjectTypeFrame, 2, 1);

    Label2 = Named(new QLabel(u"Rodzaje faktur KSeF:"_s, KsefPanel), u"Label2"_s);
    auto* kinds = new QGridLayout;
    int k = 0;
    for (const KindBox& kind : kKindBoxes) {
        auto* box = Named(new QCheckBox(QString::fromUtf16(kind.Text), KsefPanel),
                          QString::fromUtf16(kind.Name));
        // Every kind starts ticked, so the check for at least one kind fails only after the user
        // clears them all.
        box->setChecked(true);
        // With four to a row, KOR (k = 4) lands in row 1, column 0, and KOR_ZAL (k = 5) beside it
        // in column 1.
        kinds->addWidget(box, k / kKindsPerRow, k % kKindsPerRow);
        ++k;
        this->*kind.Box = box;
    }
    ksef->addWidget(Label2, 3, 0, Qt::AlignTop);
    ksef->addLayout(kinds, 3, 1);
    // Row 4 is empty and takes the spare height, which keeps the rows above together at the top.
    ksef->setRowStretch(4, 1);
}

void TKsefConversionWnd::BuildFilesPanel()
{
    FilesPanel = Named(new QWidget(GBSource), u"FilesPanel"_s);
    FilesListView = Named(new QTreeWidget(FilesPanel), u"FilesListView"_s);
    ColumnFit::Attach(*FilesListView);
    FilesListView->setHeaderLabels({u"Nazwa"_s, u"Data i czas"_s, u"Rozmiar"_s});
    FilesListView->setRootIsDecorated(false);
    // Several rows can be selected at once, which is why DeleteSelectedFiles works on a list of
    // rows.
    FilesListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FilesListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FilesListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {300, 120, 80};
    for (int column = 0; column < 3; ++column)
        FilesListView->setColumnWidth(column, widths[column]);
    for (int column : {1, 2})
        FilesListView->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    auto* files = new QVBoxLayout(FilesPanel);
    files->setContentsMargins(0, 0, 0, 0);
    files->addWidget(FilesListView, 1);
    auto* fileButtons = new QHBoxLayout;
    AddCommandButtons(*this, FilesPanel, *fileButtons, kFileButtons);
    fileButtons->addStretch(1);
    files->addLayout(fileButtons);
    LFilesSourceType =
        Named(new QLabel(u"Rodzaj dokumentów:"_s, FilesPanel), u"LFilesSourceType"_s);
    CBFilesSourceType = Named(new QComboBox(FilesPanel), u"CBFilesSourceType"_s);
    // GetFilesAreOwn and GetFilesAreForeign read the position, 0 for own and 1 for foreign, so the
    // order of the entries must stay.
    CBFilesSourceType->addItems({u"własne - podmiot1"_s, u"obce - podmiot 2/3"_s});
    auto* fileKind = new QHBoxLayout;
    fileKind->addWidget(LFilesSourceType);
    fileKind->addWidget(CBFilesSourceType);
    fileKind->addStretch(1);
    files->addLayout(fileKind);
    // Set up once here and reused each time BAddNewFilesClick opens the dialog. The filter
    // alternates a label and its pattern, separated by "|".
    FilesOpenDialog.Filter = u"Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"_s;
    FilesOpenDialog.DefaultExt = u"xml"_s;
    FilesOpenDialog.MultiSelect = true;
}

void TKsefConversionWnd::BuildTarget()
{
    GBTarget = Named(new QGroupBox(u"Księgi i konta docelowe:"_s, this), u"GBTarget"_s);
    LSales = Named(new QLabel(u"Sprzedaż:"_s, GBTarget), u"LSales"_s);
    SalesAccountFrame = Named(new TBookAccountFrame(GBTarget), u"SalesAccountFrame"_s);
    EwRateFrame = Named(new TDefaultEwRateFrame(GBTarget), u"EwRateFrame"_s);
    LPurchase = Named(new QLabel(u"Zakupy:"_s, GBTarget), u"LPurchase"_s);
    PurchaseAccountFrame = Named(new TBookAccountFrame(GBTarget), u"PurchaseAccountFrame"_s);
    auto* target = new QGridLayout(GBTarget);
    auto* sales = new QHBoxLayout;
    sales->addWidget(SalesAccountFrame, 1);
    sales->addWidget(EwRateFrame, 1);
    target->addWidget(LSales, 0, 0);
    target->addLayout(sales, 0, 1);
    target->addWidget(LPurchase, 1, 0);
    target->addWidget(PurchaseAccountFrame, 1, 1);
    // Unpacks the four controls into their fields. The 2 is the first free grid row, below sales
    // in row 0 and purchases in row 1.
    std::tie(CBBookIntoPit, CBPitBookingMethod, CBBookIntoVat, CBVatBookingMethod) =
        AddBookingTargets(GBTarget, *target, 2);
    target->setColumnStretch(1, 1);
}

// The boxes come in the order of kKindBoxes, so a position in the result is the bit number used by
// GetInvoiceKinds.
std::vector<QCheckBox*> TKsefConversionWnd::KindBoxes() const
{
    std::vector<QCheckBox*> boxes;
    for (const KindBox& kind : kKindBoxes)
        boxes.push_back(this->*kind.Box);
    return boxes;
}

// FBookMonth goes first, as in GetTargetType. A month without its book, or no month at all, counts
// as not taxable, so VAT booking stays unavailable.
bool TKsefConversionWnd::TargetVatTaxable() const
{
    if (FBookMonth)
        return FBookMonth->GetBook() && FBookMonth->GetBook()->VatTaxable.GetValue();
    if (FEwBookMonth)
        return FEwBookMonth->GetEwBook() && FEwBookMonth->GetEwBook()->VatTaxable.GetValue();
    return false;
}

// Recomputes everything from the present state and changes no choice of the user, so it can be
// called again at any time. With no target (type 0) the account frames and the rate frame are all
// hidden.
void TKsefConversionWnd::UpdateInterface()
{
    KsefPanel->setVisible(SBKsef->isChecked());
    FilesPanel->setVisible(SBFiles->isChecked());
    BDeleteSelectedFiles->setEnabled(!FilesListView->selectedItems().isEmpty());
    BClearFiles->setEnabled(FilesListView->topLevelItemCount() > 0);
    const int target = GetTargetType();
    SalesAccountFrame->setVisible(target == 1);
    PurchaseAccountFrame->setVisible(target == 1);
    LPurchase->setVisible(target == 1);
    EwRateFrame->setVisible(target == 2);
    CBPitBookingMethod->setEnabled(CBBookIntoPit->isChecked());
    // Disabling does not untick the box, so a disabled one can still read as checked. Options and
    // BNextClick therefore test more than the tick.
    CBBookIntoVat->setEnabled(TargetVatTaxable());
    CBVatBookingMethod->setEnabled(false);
    CBBookIntoPit->setText(target == 1 ? u"Księguj do PKPiR:"_s : u"Księguj do ryczałtu:"_s);
    // The authentication can change outside this window's fields, so its state is asked for anew
    // on each refresh and not remembered here.
    popCreateNewKsefAuthentication->setEnabled(IsKsef2AuthMissing());
    popRestoreKsefAuthentication->setEnabled(CanRestoreKsef2Auth());
    popWipeKsefAuthentication->setEnabled(HasStoredKsef2Auth());
    popRevokeKsefAuthentication->setEnabled(IsKsef2Authenticated());
    const Ksef2client::TKsef2Client& client = Ksef2client::GetKsef2Client();
    LActiveKsefAuthentication->setText(ActiveKsefAuthenticationText(
        IsKsef2Authenticated(), client.Mode, client.ContextType, client.ContextValue));
}

void TKsefConversionWnd::AddFiles(const QStringList& fullNames)
{
    // Each file shows as soon as it is listed: a failure later in the batch keeps them.
    for (const QString& name : fullNames)
        if (FFiles.Add(name))
            AddFileListItem(FFiles.Files().back());
}

void TKsefConversionWnd::AddFileListItem(const TFileInfo& info)
{
    // Creating the item with the view as its parent appends it at the end, in step with the
    // push_back in KsefConversionFiles::Add.
    auto* row = new QTreeWidgetItem(FilesListView);
    row->setText(0, info.FileName);
    row->setText(1, ModifiedText(info.Modified));
    row->setText(2, FileSizeText(info.Size));
    row->setTextAlignment(1, Qt::AlignCenter);
    row->setTextAlignment(2, Qt::AlignCenter);
}

// Row numbers serve as indices into FFiles, so they are all collected before anything is removed
// from either list. The caller confirms first and refreshes the interface afterwards.
void TKsefConversionWnd::DeleteSelectedFiles()
{
    std::vector<int> rows;
    for (QTreeWidgetItem* item : FilesListView->selectedItems())
        rows.push_back(FilesListView->indexOfTopLevelItem(item));
    FFiles.Remove(rows);
    // Remove sorted its own copy, so the rows need sorting here too. Taking row 2 before row 0
    // leaves row 0 where it was; in the other order old row 2 would have become row 1.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows)
        delete FilesListView->takeTopLevelItem(row);
}

void TKsefConversionWnd::AskDeleteSelectedFiles()
{
    if (ConfirmDeleteMsg(FUi,
                         u"Na pewno usunąć zaznaczone elementy z listy? Nie zmieni to plików na "
                         u"dysku."_s))
        DeleteSelectedFiles();
}

// Empties the view and FFiles together so they stay in step. It refreshes the interface itself,
// unlike DeleteSelectedFiles.
void TKsefConversionWnd::ClearFiles()
{
    FilesListView->clear();
    FFiles.Clear();
    UpdateInterface();
}

void TKsefConversionWnd::AskClearFiles()
{
    if (ConfirmDeleteMsg(FUi,
                         u"Na pewno usunąć wszystkie elementy z listy? Nie zmieni to plików na "
                         u"dysku."_s))
        ClearFiles();
}

int TKsefConversionWnd::GetSourceType() const
{
    return SBKsef->isChecked() ? 1 : 2;
}

bool TKsefConversionWnd::GetBookIntoPit() const
{
    return CBBookIntoPit->isChecked();
}

int TKsefConversionWnd::GetPitBookingMethod() const
{
    return PitBookingMethod(*CBPitBookingMethod);
}

// The bare tick, whether or not the box is enabled; combine it with the target's VAT state before
// acting on it.
bool TKsefConversionWnd::GetBookIntoVat() const
{
    return CBBookIntoVat->isChecked();
}

int TKsefConversionWnd::GetFilesCount() const
{
    return int(FFiles.Files().size());
}

double TKsefConversionWnd::GetEwRate() const
{
    return EwRateFrame->GetRate();
}

int TKsefConversionWnd::GetSalesAccount() const
{
    return int(SalesAccountFrame->GetAccount());
}

int TKsefConversionWnd::GetPurchaseAccount() const
{
    return int(PurchaseAccountFrame->GetAccount());
}

int TKsefConversionWnd::GetSubjectType() const
{
    return KsefSubjectTypeFrame->GetSubjectType();
}

TDateTime TKsefConversionWnd::GetDateFrom() const
{
    // The combo box counts from 0 and the calendar from 1, so March is index 2 and gives month 3.
    return MonthStart(TakenValue(*EYearM), CBMonth->currentIndex() + 1);
}

TDateTime TKsefConversionWnd::GetDateTo() const
{
    // The same month as GetDateFrom, so the period is always one whole month: for March 2025 it
    // ends on the 31st at 23:59:59.999.
    return MonthEnd(TakenValue(*EYearM), CBMonth->currentIndex() + 1);
}

// 1 is a book month, 2 a lump-sum month and 0 neither. If both pointers were set, the book month
// would win.
int TKsefConversionWnd::GetTargetType() const
{
    return FBookMonth ? 1 : FEwBookMonth ? 2 : 0;
}

bool TKsefConversionWnd::GetFilesAreOwn() const
{
    return CBFilesSourceType->currentIndex() == 0;
}

bool TKsefConversionWnd::GetFilesAreForeign() const
{
    return CBFilesSourceType->currentIndex() == 1;
}

// Packs the ticks into a mask, one bit for each box in table order: VAT and KOR alone give 1 + 16
// = 17. A result of 0 means no kind is ticked, which CheckKsefConversion refuses for the on-line
// source.
std::uint8_t TKsefConversionWnd::GetInvoiceKinds() const
{
    std::uint8_t kinds = 0;
    const std::vector<QCheckBox*> boxes = KindBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            kinds |= std::uint8_t(1u << i);
    return kinds;
}

// Sets the starting values for one run. FBookMonth or FEwBookMonth must be set before the call,
// because the period, the VAT tick and the rate come from them. Today's month and year are the
// fallback: a month without its book gives its own month number with the current year.
void TKsefConversionWnd::Prepare()
{
    const QDate today = QDate::currentDate();
    int month = today.month();
    int year = today.year();
    if (FBookMonth) {
        month = FBookMonth->Month.GetValue();
        if (FBookMonth->GetBook())
            year = FBookMonth->GetBook()->Year.GetValue();
    } else if (FEwBookMonth) {
        month = FEwBookMonth->Month.GetValue();
        if (FEwBookMonth->GetEwBook())
            year = FEwBookMonth->GetEwBook()->Year.GetValue();
    }
    // The clamp keeps the index valid: month 0 would select January (index 0) and month 13
    // December (index 11).
    CBMonth->setCurrentIndex(std::clamp(month, 1, 12) - 1);
    EYearM->setValue(year);
    // Type 0 is the one CheckKsefConversion accepts for a lump-sum record without the extra
    // question. For other targets the earlier choice stays.
    if (FEwBookMonth && !FBookMonth)
        KsefSubjectTypeFrame->SetSubjectType(0);
    // The entries go into the book of that year; its form numbers the columns.
    for (TBookAccountFrame* frame : {SalesAccountFrame, PurchaseAccountFrame})
        frame->SetYear(year);
    SalesAccountFrame->SetAccount(FSettings.BookItemSalesAccount);
    PurchaseAccountFrame->SetAccount(FSettings.BookItemPurchaseAccount);
    // Without a lump-sum book there is no default rate to take, and the frame keeps the rate it
    // had.
    if (FEwBookMonth && !FBookMonth && FEwBookMonth->GetEwBook())
        EwRateFrame->SetRate(FEwBookMonth->GetEwBook()->DefaultRate.GetValue());
    // The tick starts out equal to the state that UpdateInterface uses to enable the box, so a
    // target without VAT begins unticked as well as disabled.
    CBBookIntoVat->setChecked(TargetVatTaxable());
    // Drops files left from an earlier run. Its UpdateInterface call also brings the window in
    // line with the values set above, so it belongs at the end.
    ClearFiles();
}

void TKsefConversionWnd::GetFilePaths(QStringList& paths) const
{
    paths = FFiles.Paths();
}

// Copies every choice whatever the source: the file paths are filled in for an on-line import and
// the period for a file import. Source tells which of them apply. Nothing is checked here; that
// happens in BNextClick.
KsefConversionOptions TKsefConversionWnd::Options() const
{
    KsefConversionOptions o;
    o.Source = GetSourceType();
    o.TargetKind = GetTargetType();
    o.DateFrom = GetDateFrom();
    o.DateTo = GetDateTo();
    o.SubjectType = GetSubjectType();
    GetFilePaths(o.Files);
    o.SalesAccount = std::uint32_t(GetSalesAccount());
    o.PurchaseAccount = std::uint32_t(GetPurchaseAccount());
    o.DefaultEwRate = GetEwRate();
    // A tick left on a disabled box must not turn VAT booking on, so the target has to be taxable
    // as well.
    o.BookIntoVat = TargetVatTaxable() && GetBookIntoVat();
    o.VatBookingMethod = GetVatBookingMethod();
    o.BookIntoPit = GetBookIntoPit();
    o.PitBookingMethod = GetPitBookingMethod();
    o.OwnInvoices = GetFilesAreOwn();
    o.ForeignInvoices = GetFilesAreForeign();
    o.InvoiceKinds = GetInvoiceKinds();
    return o;
}

void TKsefConversionWnd::BKsefSettingsClick()
{
    const TDynamicPopupScope popup(FSettingsWnd, this);
    // Loaded before each showing, so edits abandoned last time do not reappear. Only result 1
    // saves; any other way of closing leaves the stored settings alone.
    FSettingsWnd.LoadSettings();
    if (FUi.RunModal(FSettingsWnd) == 1)
        FSettingsWnd.SaveSettings();
}

void TKsefConversionWnd::BKsefAuthenticationClick()
{
    // Refreshed just before the menu opens, so its entries match the authentication at this moment
    // and not at the last click.
    UpdateInterface();
    ShowButtonMenu(BKsefAuthentication, KsefMenu);
}

void TKsefConversionWnd::popCreateNewKsefAuthenticationClick()
{
    FCommands.CreateNewAuth(this);
    // Refreshed whatever the outcome, since the label and the four menu entries depend on the
    // authentication the command may have changed.
    UpdateInterface();
}

void TKsefConversionWnd::popRestoreKsefAuthenticationClick()
{
    FCommands.RestoreStoredAuth(this);
    UpdateInterface();
}

void TKsefConversionWnd::popWipeKsefAuthenticationClick()
{
    FCommands.WipeStoredAuth(false);
    UpdateInterface();
}

void TKsefConversionWnd::popRevokeKsefAuthenticationClick()
{
    FCommands.RevokeAuth(this);
    UpdateInterface();
}

void TKsefConversionWnd::BAddNewFilesClick()
{
    const std::optional<FileDialogResult> chosen = FUi.OpenFile(FilesOpenDialog);
    // No result means the dialog was cancelled; nothing has changed, so no refresh is needed.
    if (!chosen)
        return;
    try {
        // Declared inside the try block, so it is destroyed during unwinding, before the error
        // message appears.
        const WaitCursor wait(FUi);
        AddFiles(chosen->Files);
    } catch (const Exception& e) {
        ErrorMsg(FUi, e.Message());
    }
    // Also runs after a failure: files added before the one that failed stay listed, and the clear
    // button must reflect them.
    UpdateInterface();
}

void TKsefConversionWnd::BDeleteSelectedFilesClick()
{
    {
        const WaitCursor wait(FUi);
        AskDeleteSelectedFiles();
    }
    // DeleteSelectedFiles does not refresh by itself, and the clear button has to go grey once the
    // last row is gone.
    UpdateInterface();
}

void TKsefConversionWnd::BClearFilesClick()
{
    const WaitCursor wait(FUi);
    AskClearFiles();
}

// Takes a snapshot of the choices, lets CheckKsefConversion judge it and shows the outcome. An
// error or a refused question returns without closing, so the user can correct the choices and try
// again.
void TKsefConversionWnd::BNextClick()
{
    KsefConversionChoices c;
    c.Source = GetSourceType();
    c.TargetType = GetTargetType();
    c.Authenticated = IsKsef2Authenticated();
    c.InvoiceKinds = GetInvoiceKinds();
    c.FileCount = GetFilesCount();
    c.BookIntoPit = GetBookIntoPit();
    // A disabled VAT box counts as off even if ticked. With PIT booking unticked as well, this
    // leads to the error about missing booking targets.
    c.BookIntoVat = GetBookIntoVat() && CBBookIntoVat->isEnabled();
    c.SubjectType = GetSubjectType();
    c.ForeignFiles = GetFilesAreForeign();
    const KsefConversionStep step = CheckKsefConversion(c);
    if (!step.Error.isEmpty()) {
        ErrorMsg(FUi, step.Error);
        return;
    }
    // Asked one at a time in the given order; the first No ends the method, so a later question is
    // not shown.
    for (const QString& question : step.Questions)
        if (!ConfirmMsg(FUi, question))
            return;
    // Reached only without an error and with every question confirmed, so result 1 means the
    // choices passed the checks.
    done(1);
}

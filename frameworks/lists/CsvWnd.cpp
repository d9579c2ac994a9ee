/*
 * Runs the dialog for a CSV export or import and keeps its widgets in step with a CsvExchangeRun.
 * SetUtility must come before showing, because without a run FormShow and BExecuteClick return at
 * once. On showing, the run's format fills the controls, and the chosen item then fills the column
 * list. ReadControls copies the widgets back into the run before a column swap or an execution.
 * After Execute, the run's ErrorFocus decides which control gets the focus.
 */
#include "CsvWnd.h"

#include "CharsetFrame.h"
#include "CsvExchangeUtility.h"
#include "DateFormatFrame.h"
#include "NamedControls.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Dataexchange;
using Direction = CsvExchangeRun::Direction;
using Separator = CsvExchangeRun::Separator;

namespace {

constexpr auto kCsvFilter = u"Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*";
constexpr int kIdRole = Qt::UserRole;

} // namespace

TCsvWnd::TCsvWnd(UiServices& ui, QWidget* parent) : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"CsvWnd"_s);
    setWindowTitle(u"Wymiana danych (CSV)"_s);
    auto* operation = new QGroupBox(u"Operacja:"_s, this);
    CBDatabase = Named(new QComboBox(operation), u"CBDatabase"_s);
    CBOperationType = Named(new QComboBox(operation), u"CBOperationType"_s);
    // The index is cast to Direction and compared with its values, so the entries must stay in the
    // order of that enumeration.
    CBOperationType->addItems({u"eksport"_s, u"import"_s});
    LOperationType = Named(new QLabel(u"Rodzaj:"_s, operation), u"LOperationType"_s);
    CBImportMode = Named(new QComboBox(operation), u"CBImportMode"_s);
    // The run gets the chosen index as ImportModeIndex, so reordering these entries would change
    // which method is carried out.
    CBImportMode->addItems({u"zastąp całkowicie"_s, u"dodaj nowe"_s, u"aktualizuj istniejące"_s,
                            u"dodaj i aktualizuj"_s});
    CBImportMode->setCurrentIndex(-1);
    LImportMode = Named(new QLabel(u"Metoda:"_s, operation), u"LImportMode"_s);
    auto* operationForm = new QFormLayout(operation);
    operationForm->addRow(
        Named(new QLabel(u"Baza źródłowa / docelowa:"_s, operation), u"LDatabase"_s), CBDatabase);
    operationForm->addRow(LOperationType, CBOperationType);
    operationForm->addRow(LImportMode, CBImportMode);

    auto* dataBox = new QGroupBox(u"Dane (struktura pliku tekstowego):"_s, this);
    ColumnsList = Named(new QListWidget(dataBox), u"ColumnsList"_s);
    SBItemUp = Named(new QToolButton(dataBox), u"SBItemUp"_s);
    SBItemUp->setText(u"▲"_s);
    SBItemDown = Named(new QToolButton(dataBox), u"SBItemDown"_s);
    SBItemDown->setText(u"▼"_s);
    // The four radio buttons share dataBox as parent, which makes them exclude each other.
    RBComma = Named(new QRadioButton(u"Przecinek"_s, dataBox), u"RBComma"_s);
    RBSemicolon = Named(new QRadioButton(u"Średnik"_s, dataBox), u"RBSemicolon"_s);
    RBTabulator = Named(new QRadioButton(u"Tabulator"_s, dataBox), u"RBTabulator"_s);
    RBOther = Named(new QRadioButton(u"Inny:"_s, dataBox), u"RBOther"_s);
    EOther = NamedEdit(dataBox, u"EOther"_s);
    EOther->setText(u","_s);
    CBDecimalSeparator = Named(new QComboBox(dataBox), u"CBDecimalSeparator"_s);
    CBDecimalSeparator->addItems({u"przecinek"_s, u"kropka"_s});
    DateFormatFrame = Named(new TDateFormatFrame(dataBox), u"DateFormatFrame"_s);
    CharsetFrame = Named(new TCharsetFrame(dataBox), u"CharsetFrame"_s);
    CBHeadingRow =
        Named(new QCheckBox(u"Pierwszy wiersz zawiera nazwy kolumn"_s, dataBox), u"CBHeadingRow"_s);
    CBFlattenMultiLineText = Named(new QCheckBox(u"Spłaszczaj wieloliniowy tekst"_s, dataBox),
                                   u"CBFlattenMultiLineText"_s);
    auto* moves = new QVBoxLayout;
    moves->addWidget(SBItemUp);
    moves->addWidget(SBItemDown);
    moves->addStretch();
    auto* separators = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{RBComma, RBSemicolon, RBTabulator, RBOther, EOther})
        separators->addWidget(w);
    auto* options = new QFormLayout;
    options->addRow(u"Separator dziesiętny:"_s, CBDecimalSeparator);
    options->addRow(u"Format daty:"_s, DateFormatFrame);
    options->addRow(u"Kodowanie:"_s, CharsetFrame);
    options->addRow(CBHeadingRow);
    options->addRow(CBFlattenMultiLineText);
    auto* dataLayout = new QHBoxLayout(dataBox);
    dataLayout->addWidget(ColumnsList, 1);
    dataLayout->addLayout(moves);
    dataLayout->addLayout(separators);
    dataLayout->addLayout(options);

    auto* file = new QGroupBox(u"Plik docelowy / źródłowy:"_s, this);
    EFile = NamedEdit(file, u"EFile"_s);
    SBFile = Named(new QToolButton(file), u"SBFile"_s);
    SBFile->setText(u"..."_s);
    CBShowFile = Named(new QCheckBox(u"Pokaż plik po zapisaniu"_s, file), u"CBShowFile"_s);
    auto* fileLayout = new QGridLayout(file);
    fileLayout->addWidget(EFile, 0, 0);
    fileLayout->addWidget(SBFile, 0, 1);
    fileLayout->addWidget(CBShowFile, 1, 0, 1, 2);

    BExecute = Named(new QPushButton(u"Wykonaj"_s, this), u"BExecute"_s);
    BClose = Named(new QPushButton(u"Zamknij"_s, this), u"BClose"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BExecute);
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(operation);
    layout->addWidget(dataBox, 1);
    layout->addWidget(file);
    layout->addLayout(buttons);

    // activated reports only choices made by the user. The setCurrentIndex calls in FormShow,
    // CBDatabaseSelect and UpdateControls therefore do not start these handlers again, and code
    // that needs their effect calls them itself.
    connect(CBDatabase, &QComboBox::activated, this, &TCsvWnd::CBDatabaseSelect);
    connect(CBOperationType, &QComboBox::activated, this, &TCsvWnd::CBOperationTypeSelect);
    connect(CBImportMode, &QComboBox::activated, this, &TCsvWnd::CBOperationTypeSelect);
    // Unlike activated, this signal also follows changes made by code, so the arrow buttons are
    // updated when SwapColumns moves the selection.
    connect(ColumnsList, &QListWidget::currentRowChanged, this, &TCsvWnd::ColumnsListSelectItem);
    connect(SBItemUp, &QToolButton::clicked, this, &TCsvWnd::SBItemUpClick);
    connect(SBItemDown, &QToolButton::clicked, this, &TCsvWnd::SBItemDownClick);
    connect(SBFile, &QToolButton::clicked, this, &TCsvWnd::SBFileClick);
    connect(RBOther, &QRadioButton::clicked, EOther, [this] { EOther->setFocus(); });
    connect(BExecute, &QPushButton::clicked, this, &TCsvWnd::BExecuteClick);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
}

TCsvWnd::~TCsvWnd() = default;

void TCsvWnd::SetUtility(TCsvExchangeUtility* utility)
{
    Utility = utility;
    // Each call starts a fresh run and drops the choices held by the previous one; a null utility
    // leaves the window without a run.
    FRun = utility ? std::make_unique<CsvExchangeRun>(*utility, FUi) : nullptr;
    // The callback looks up OnImported when it is called, so the opener may set that member before
    // or after SetUtility.
    if (FRun)
        FRun->OnImported = [this] {
            if (OnImported)
                OnImported();
        };
}

// Falls back to the number when there is no caption function or it returns an empty text: id 17 is
// then shown as "17".
QString TCsvWnd::CaptionOf(std::uint32_t columnId) const
{
    const QString caption = ColumnCaption ? ColumnCaption(columnId) : QString();
    return caption.isEmpty() ? QString::number(columnId) : caption;
}

void TCsvWnd::showEvent(QShowEvent* event)
{
    FormShow();
    TBaseForm::showEvent(event);
}

void TCsvWnd::FormShow()
{
    if (!FRun)
        return;
    // The list is filled only while it is empty, so a later showing keeps the database chosen
    // before.
    if (CBDatabase->count() == 0) {
        for (int i = 0; i < Utility->GetItemCount(); ++i) {
            // Entries are added in item order because CBDatabaseSelect passes the combo box index
            // to ChooseItem as it is.
            const std::uint32_t query = Utility->GetItem(i)->QueryId;
            const QString caption = QueryCaption ? QueryCaption(query) : QString();
            CBDatabase->addItem(caption.isEmpty() ? QString::number(query) : caption);
        }
        if (CBDatabase->count() > 0)
            CBDatabase->setCurrentIndex(0);
    }
    // The run must read the format first, since the controls below are set from its fields.
    FRun->ReadFormat();
    static constexpr Separator kOrder[] = {Separator::Comma, Separator::Semicolon, Separator::Tab,
                                           Separator::Other};
    // Runs parallel to kOrder: Separator::Tab stands at index 2 in one array and RBTabulator at
    // index 2 in the other. A new separator needs an entry in both.
    QRadioButton* const radios[] = {RBComma, RBSemicolon, RBTabulator, RBOther};
    for (std::size_t i = 0; i < std::size(kOrder); ++i)
        if (FRun->FieldSeparator == kOrder[i])
            radios[i]->setChecked(true);
    // For the other separators the edit keeps the text it has.
    if (FRun->FieldSeparator == Separator::Other)
        EOther->setText(FRun->OtherSeparator);
    // Entry 0 is the comma and entry 1 the point; ReadControls turns the index back by the same
    // rule.
    CBDecimalSeparator->setCurrentIndex(FRun->DecimalPoint ? 1 : 0);
    CharsetFrame->SetCharset(FRun->Charset);
    CBHeadingRow->setChecked(FRun->HeadingRow);
    CBFlattenMultiLineText->setChecked(FRun->FlattenMultiLineText);
    // Called directly because setting the combo box index in code does not emit activated; this
    // step loads the columns and enables the controls.
    CBDatabaseSelect();
}

void TCsvWnd::CBDatabaseSelect()
{
    if (!FRun)
        return;
    // The run gets the direction now shown before it takes the item, and the combo box is set from
    // the run afterwards, so it follows if the run settles on another direction.
    FRun->OperationType = Direction(CBOperationType->currentIndex());
    FRun->ChooseItem(CBDatabase->currentIndex());
    CBOperationType->setCurrentIndex(int(FRun->OperationType));
    FillColumnsList();
    // Comes after the direction has been written back, because the enabled states depend on the
    // combo box index.
    UpdateControls();
}

void TCsvWnd::CBOperationTypeSelect()
{
    // Serves the import method box too; neither choice touches the column list or its ticks.
    UpdateControls();
}

// Rebuilds the rows in the order of FRun->Columns. Row i must stand for column i, since
// ReadControls and SwapColumns match the two by position. Needs a run.
void TCsvWnd::ShowColumns()
{
    ColumnsList->clear();
    for (const CsvExchangeRun::Column& column : FRun->Columns) {
        // Passing the list as parent appends the row and makes the list its owner.
        auto* row = new QListWidgetItem(CaptionOf(column.Id), ColumnsList);
        row->setData(kIdRole, column.Id);
        // These flags replace the defaults, which include dragging; rows change places only
        // through SwapColumns, which keeps the run's order in step.
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(column.Checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TCsvWnd::FillColumnsList()
{
    if (!FRun || !FRun->Item())
        return;
    ShowColumns();
    if (ColumnsList->count() > 0)
        ColumnsList->setCurrentRow(0);
    // An empty list that stays empty emits no row change, so the arrow buttons are updated here in
    // any case.
    ColumnsListSelectItem();
}

// Moves a column by exchanging it with the one at other, then redraws the list from the run.
void TCsvWnd::SwapColumns(int row, int other)
{
    // Ticks live only in the widgets until they are read. Without this step ShowColumns would
    // redraw the rows with the old ones.
    ReadControls();
    // When the run refuses the pair, the list and its selection stay as they are.
    if (!FRun->SwapColumns(row, other))
        return;
    ShowColumns();
    // The selection follows the moved column: after moving row 2 up, row 1 is current, and another
    // click moves the same column on to row 0.
    ColumnsList->setCurrentRow(other);
}

void TCsvWnd::UpdateControls()
{
    if (FRun && FRun->Item()) {
        // Without a chosen item the direction controls keep their present state.
        const bool both = FRun->CanChooseDirection();
        CBOperationType->setEnabled(both);
        LOperationType->setEnabled(both);
    }
    // Two separate tests: an index that matches neither direction disables the controls of both.
    const bool exporting = CBOperationType->currentIndex() == int(Direction::Export);
    const bool importing = CBOperationType->currentIndex() == int(Direction::Import);
    CBShowFile->setEnabled(exporting);
    CBFlattenMultiLineText->setEnabled(exporting);
    CBImportMode->setEnabled(importing);
    LImportMode->setEnabled(importing);
    // No method is preselected: replacing every stored object must be the user's own choice.
    if (exporting)
        CBImportMode->setCurrentIndex(-1);
}

void TCsvWnd::ColumnsListSelectItem()
{
    const int row = ColumnsList->currentRow();
    SBItemUp->setEnabled(row > 0);
    // With three rows, row 2 fails 2 < 2 and cannot go down. Without a current row the index is -1
    // and both buttons are off.
    SBItemDown->setEnabled(row >= 0 && row < ColumnsList->count() - 1);
}

void TCsvWnd::SBItemUpClick()
{
    const int row = ColumnsList->currentRow();
    if (row >= 0)
        SwapColumns(row, row - 1);
}

void TCsvWnd::SBItemDownClick()
{
    const int row = ColumnsList->currentRow();
    if (row >= 0)
        SwapColumns(row, row + 1);
}

void TCsvWnd::SBFileClick()
{
    FileDialogRequest request;
    request.FileName = EFile->text().trimmed();
    request.DefaultExt = u"csv"_s;
    request.Filter = QString::fromUtf16(kCsvFilter);
    // Stays empty when the dialog is cancelled or no direction is chosen, and the file name is
    // then left unchanged.
    std::optional<FileDialogResult> chosen;
    if (CBOperationType->currentIndex() == int(Direction::Export))
        chosen = FUi.SaveFile(request); // asks before replacing a file
    else if (CBOperationType->currentIndex() == int(Direction::Import))
        chosen = FUi.OpenFile(request);
    if (chosen && !chosen->Files.isEmpty())
        EFile->setText(chosen->Files.first());
}

// Copies the whole dialog state into the run, which must exist. It checks nothing itself; values
// such as an import method index of -1 reach the run as they are.
void TCsvWnd::ReadControls()
{
    // Stops at the shorter of the two, so a list not yet filled leaves the remaining columns with
    // their ticks.
    for (int i = 0; i < ColumnsList->count() && i < int(FRun->Columns.size()); ++i)
        FRun->Columns[std::size_t(i)].Checked = ColumnsList->item(i)->checkState() == Qt::Checked;
    FRun->OperationType = Direction(CBOperationType->currentIndex());
    FRun->ImportModeIndex = CBImportMode->currentIndex();
    // The comma is what remains when none of the three tested buttons is checked, so the run gets
    // a separator even with no button checked.
    FRun->FieldSeparator = RBSemicolon->isChecked()   ? Separator::Semicolon
                           : RBTabulator->isChecked() ? Separator::Tab
                           : RBOther->isChecked()     ? Separator::Other
                                                      : Separator::Comma;
    // Copied whichever button is checked; FieldSeparator tells whether the run is to use it.
    FRun->OtherSeparator = EOther->text();
    FRun->DecimalPoint = CBDecimalSeparator->currentIndex() == 1;
    FRun->DateFormat = QString::fromLatin1(DateFormatFrame->GetDateFormat());
    FRun->Charset = std::uint8_t(CharsetFrame->GetCharset());
    FRun->HeadingRow = CBHeadingRow->isChecked();
    FRun->FlattenMultiLineText = CBFlattenMultiLineText->isChecked();
    FRun->ShowFile = CBShowFile->isChecked();
    FRun->FileName = EFile->text();
}

void TCsvWnd::BExecuteClick()
{
    if (!FRun)
        return;
    // The run works on its own fields and not on the widgets, so they must be read immediately
    // before Execute.
    ReadControls();
    const auto outcome = FRun->Execute();
    // The run has changed its column choice, so the ticks on screen are redrawn to match.
    if (outcome == CsvExchangeRun::Outcome::ColumnsCorrected)
        ShowColumns();
    using Focus = CsvExchangeRun::Focus;
    // Puts the user at the control the run names; with Focus::None the focus stays where it is.
    switch (FRun->ErrorFocus) {
    case Focus::Columns:
        ColumnsList->setFocus();
        break;
    case Focus::OtherSeparator:
        EOther->setFocus();
        break;
    case Focus::File:
        EFile->setFocus();
        break;
    case Focus::ImportMode:
        CBImportMode->setFocus();
        break;
    case Focus::None:
        break;
    }
}

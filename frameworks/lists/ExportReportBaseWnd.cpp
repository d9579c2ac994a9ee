/*
 * Builds the common body of the export option windows, with title and file groups only where the
 * ExportWindowKind asks for them. A derived constructor adds its confirming buttons through
 * AddOkButton and then calls FinishLayout, which installs the layout. The column check boxes are
 * created on showing, from Source, and rebuilt only when the offered columns change. Choices
 * gathers the result through the getters, which also work when the title or file group is absent.
 */
#include "ExportReportBaseWnd.h"

#include "ExportOptions.h"
#include "NamedControls.h"
#include "SelectQuery.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TExportReportBaseWnd::TExportReportBaseWnd(UiServices& ui, const ExportWindowKind& kind,
                                           QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FKind(kind)
{
    setWindowTitle(QString::fromUtf16(kind.Caption));
    // Created without a parent so that a derived window can place it in a widget of its own;
    // FinishLayout or that window gives it an owner.
    Page = new QVBoxLayout;
    // Without a label there is no ETitle, which is why GetTitle and SetTitle test the pointer.
    if (kind.TitleLabel) {
        ETitle = NamedEdit(this, u"ETitle"_s);
        auto* title = new QGroupBox(QString::fromUtf16(kind.TitleLabel), this);
        auto* titleLayout = new QHBoxLayout(title);
        titleLayout->addWidget(ETitle);
        Page->addWidget(title);
    }
    GBRange = new QGroupBox(u"Zakres:"_s, this);
    RBAll = new QRadioButton(u"Wszystkie widoczne"_s, GBRange);
    RBAll->setObjectName(u"RBAll"_s);
    RBAll->setChecked(true);
    RBSelected = new QRadioButton(u"Tylko zaznaczone"_s, GBRange);
    RBSelected->setObjectName(u"RBSelected"_s);
    auto* range = new QHBoxLayout(GBRange);
    range->addWidget(RBAll);
    range->addWidget(RBSelected);
    Page->addWidget(GBRange);
    GBColumns = new QGroupBox(u"Kolumny:"_s, this);
    GBColumns->setObjectName(u"GBColumns"_s);
    Page->addWidget(GBColumns);
    // The same holds for the file group: without an extension GetFileName gives an empty text and
    // GetShowSaved gives false.
    if (kind.DefaultExt) {
        GBFile = new QGroupBox(u"Plik:"_s, this);
        EFile = NamedEdit(GBFile, u"EFile"_s);
        SBFile = new QToolButton(GBFile);
        SBFile->setObjectName(u"SBFile"_s);
        SBFile->setText(u"..."_s);
        CBShowSaved = new QCheckBox(u"Pokaż po zapisaniu"_s, GBFile);
        CBShowSaved->setObjectName(u"CBShowSaved"_s);
        auto* file = new QVBoxLayout(GBFile);
        auto* row = new QHBoxLayout;
        row->addWidget(EFile, 1);
        row->addWidget(SBFile);
        file->addLayout(row);
        file->addWidget(CBShowSaved);
        if (kind.Note)
            file->addWidget(new QLabel(QString::fromUtf16(kind.Note), GBFile));
        Page->addWidget(GBFile);
        connect(SBFile, &QToolButton::clicked, this, &TExportReportBaseWnd::SBFileClick);
        // UpdateButtons is virtual and is called when the text changes, so the derived window's
        // version decides whether its button is enabled.
        connect(EFile, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    }
    Buttons = new QHBoxLayout;
    Buttons->addStretch();
    BClose = new QPushButton(u"Zamknij"_s, this);
    BClose->setObjectName(u"BClose"_s);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    InitCheckFont();
}

// Several buttons may share one target; the action stored there tells the opener which of them
// closed the window. The target must live as long as the button can be clicked.
QPushButton* TExportReportBaseWnd::AddOkButton(const QString& name, const QString& text, int action,
                                               int* target)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    Buttons->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, action, target] {
        // Stored before accept, so the value is in place once the dialog has ended.
        if (target)
            *target = action;
        accept();
    });
    return button;
}

void TExportReportBaseWnd::FinishLayout(QWidget* host)
{
    // Added here and not in the constructor, so that it stands after the buttons from AddOkButton.
    Buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    // Any other host must already contain Page, as the tab widget of the CSV window does.
    if (host == this)
        layout->addLayout(Page);
    else
        layout->addWidget(host);
    layout->addLayout(Buttons);
}

void TExportReportBaseWnd::UpdateButtons()
{}

void TExportReportBaseWnd::ClearColumnChecks()
{
    // The list holds plain pointers to the boxes, so it is emptied before they are deleted.
    ColumnChecks.clear();
    delete ChecksFrame; // the check boxes are its children
    ChecksFrame = nullptr;
}

// Remembers the new set as it compares: a second call with the same columns returns false.
bool TExportReportBaseWnd::ColumnsChanged()
{
    const TLargeSet offered = Source ? OfferedColumnsOf(*Source, HiddenColumns) : TLargeSet();
    const bool changed = offered.Bytes() != OfferedColumns.Bytes();
    OfferedColumns = offered;
    return changed;
}

void TExportReportBaseWnd::BuildColumnChecks(QWidget& parent)
{
    // Leaving early when nothing changed keeps the boxes, and with them the user's ticks, from one
    // showing to the next.
    if (!Source || !ColumnsChanged())
        return;
    ClearColumnChecks();
    InitCheckFont();
    ChecksFrame = new QScrollArea(&parent);
    ChecksFrame->setObjectName(u"ChecksFrame"_s);
    ChecksFrame->setFrameShape(QFrame::NoFrame);
    ChecksFrame->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget;
    for (int i = 0; i < Source->GetColumnCount(); ++i) {
        const std::uint32_t id = Source->GetColumnId(i);
        if (HiddenColumns.Contains(id))
            continue;
        auto* check = new QCheckBox(Source->GetColumnAlias(i), inner);
        // The box carries its column id as a property, from which the getters and
        // SetCheckedColumns identify it.
        check->setProperty("ColumnId", int(id));
        check->setFont(CheckFont);
        check->setChecked(true);
        // clicked does not follow setChecked, so building the boxes updates no button; showEvent
        // does that afterwards.
        connect(check, &QCheckBox::clicked, this, [this] { UpdateButtons(); });
        ColumnChecks.push_back(check);
    }
    const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    const int scrollBar = FUi.Metrics().ScrollBarWidth;
    const ColumnChecksLayout layout =
        LayoutColumnChecks(int(ColumnChecks.size()), dpi, parent.width(), scrollBar);
    parent.setMinimumHeight(layout.ParentHeight);
    parent.setFixedHeight(layout.ParentHeight);
    ChecksFrame->setGeometry(layout.Frame);
    ChecksFrame->setVerticalScrollBarPolicy(layout.Scrolls ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAsNeeded);
    int bottom = 0;
    for (std::size_t i = 0; i < ColumnChecks.size(); ++i) {
        ColumnChecks[i]->setGeometry(layout.Boxes[i]);
        // QRect::bottom() is the last row inside the box: top 36 and height 26 give 61, so 62 is
        // the height needed.
        bottom = qMax(bottom, layout.Boxes[i].bottom() + 1);
    }
    // The inner widget has no layout, so its size must be set by hand for the scroll area to know
    // its extent.
    inner->resize(layout.ColumnWidth * 2, bottom);
    // The scroll area takes over the inner widget, so deleting ChecksFrame later removes the boxes
    // as well.
    ChecksFrame->setWidget(inner);
    // Qt does not show a child by itself when it is added to a parent that is already visible.
    ChecksFrame->show();
}

int TExportReportBaseWnd::GetRange() const
{
    return RBAll->isChecked() ? 0 : 1;
}

void TExportReportBaseWnd::SetRange(bool selectedOnly)
{
    (selectedOnly ? RBSelected : RBAll)->setChecked(true);
}

QString TExportReportBaseWnd::GetTitle() const
{
    return ETitle ? ETitle->text() : QString();
}

void TExportReportBaseWnd::SetTitle(const QString& text)
{
    if (ETitle)
        ETitle->setText(text);
}

TLargeSet TExportReportBaseWnd::GetCheckedColumns() const
{
    TLargeSet set;
    for (const QCheckBox* check : ColumnChecks)
        if (check->isChecked())
            set.Include(unsigned(check->property("ColumnId").toInt()));
    return set;
}

void TExportReportBaseWnd::SetCheckedColumns(const TLargeSet& set)
{
    // Boxes whose id is not in the set are unticked, and ids without a box are ignored.
    for (QCheckBox* check : ColumnChecks)
        check->setChecked(set.Contains(unsigned(check->property("ColumnId").toInt())));
}

QString TExportReportBaseWnd::GetFileName() const
{
    return EFile ? CleanFileName(EFile->text()) : QString();
}

void TExportReportBaseWnd::SetFileName(const QString& text)
{
    if (EFile)
        EFile->setText(CleanFileName(text));
}

int TExportReportBaseWnd::GetCheckedCount() const
{
    return int(std::count_if(ColumnChecks.begin(), ColumnChecks.end(),
                             [](const QCheckBox* check) { return check->isChecked(); }));
}

// Takes a position among the ticked boxes, counted from 0, and returns 0 when there is no such
// box.
int TExportReportBaseWnd::GetCheckedColumnId(int n) const
{
    for (const QCheckBox* check : ColumnChecks)
        if (check->isChecked() && n-- == 0)
            return check->property("ColumnId").toInt();
    return 0;
}

bool TExportReportBaseWnd::GetShowSaved() const
{
    return CBShowSaved && CBShowSaved->isChecked();
}

void TExportReportBaseWnd::InitCheckFont()
{
    CheckFont = QFont(u"Arial"_s, 8);
}

bool TExportReportBaseWnd::IsColumnChecked(int id) const
{
    for (const QCheckBox* check : ColumnChecks)
        if (check->isChecked() && check->property("ColumnId").toInt() == id)
            return true;
    return false;
}

void TExportReportBaseWnd::SBFileClick()
{
    if (!EFile)
        return;
    FileDialogRequest request;
    request.FileName = GetFileName();
    request.DefaultExt = QString::fromUtf16(FKind.DefaultExt);
    request.Filter = QString::fromUtf16(FKind.Filter);
    request.OverwritePrompt = true; // never replace a file without asking
    const auto chosen = FUi.SaveFile(request);
    // Cancelling keeps the name typed before.
    if (!chosen || chosen->Files.isEmpty())
        return;
    EFile->setText(chosen->Files.first());
    UpdateButtons();
}

ListExportChoices TExportReportBaseWnd::Choices() const
{
    ListExportChoices choices;
    choices.Range = GetRange();
    // The ids come in the order of the boxes, which is the column order of the result.
    for (int n = 0; n < GetCheckedCount(); ++n)
        choices.CheckedColumnIds.push_back(GetCheckedColumnId(n));
    choices.Title = GetTitle();
    choices.FileName = GetFileName();
    choices.ShowSaved = GetShowSaved();
    return choices;
}

void TExportReportBaseWnd::showEvent(QShowEvent* event)
{
    // The boxes must exist before UpdateButtons runs, since a derived window may count the ticked
    // ones.
    BuildColumnChecks(*GBColumns);
    UpdateButtons();
    TBaseForm::showEvent(event);
}

FileExportReportWnd::FileExportReportWnd(UiServices& ui, const ExportWindowKind& kind,
                                         QWidget* parent, int* saveAction)
    : TExportReportBaseWnd(ui, kind, parent)
{
    // With a null saveAction the button just accepts the dialog. The kind needs an extension,
    // because without a file edit the name stays empty and the button disabled.
    BSave = AddOkButton(u"BSave"_s, u"Eksportuj"_s, 0, saveAction);
}

void FileExportReportWnd::UpdateButtons()
{
    // GetFileName trims the text, so a name of blanks alone also keeps the button disabled.
    BSave->setEnabled(GetCheckedCount() > 0 && !GetFileName().isEmpty());
}

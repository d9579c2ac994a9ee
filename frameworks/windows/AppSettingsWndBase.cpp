/*
 * Runs a settings dialog whose list rows each carry a pointer to their page, so the selected row
 * decides which page ContentPanel shows. The list and Pages are filled in the same order, and a
 * position in Pages is used as a row number. Pages are added during construction and filled from
 * the settings when the dialog shows. On OK they are settled, validated and saved in separate
 * passes, and the dialog closes only if none refuses.
 */
#include "AppSettingsWndBase.h"

#include "AppSettingsFrame.h"
#include "TypedField.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Rows hold the page as a QObject pointer, so the variant is read back as that type before the
// cast; a null item or a row without a page gives null.
TAppSettingsFrame* PageOf(const QListWidgetItem* item)
{
    return item ? qobject_cast<TAppSettingsFrame*>(item->data(Qt::UserRole).value<QObject*>())
                : nullptr;
}

} // namespace

TAppSettingsWndBase::TAppSettingsWndBase(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    // The panels tile this fixed size: the list is 122 wide, then 342 from x 123 reaches 465;
    // title 22 plus content 453 reaches 475, where the 42 high button row ends at 517. Change one
    // and its neighbours must follow.
    setFixedSize(465, 517);
    PagesList = new QListWidget(this);
    PagesList->setObjectName(u"PagesList"_s);
    PagesList->setGeometry(0, 0, 122, 475);
    PagesList->setSelectionMode(QAbstractItemView::SingleSelection);
    PagesList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ContentPanel = new QWidget(this);
    ContentPanel->setObjectName(u"ContentPanel"_s);
    // Below the title bar rather than under its lower edge, so no page row hides behind it.
    ContentPanel->setGeometry(123, 22, 342, 453);
    TitlePanel = new QLabel(u"Panel2"_s, this);
    TitlePanel->setObjectName(u"TitlePanel"_s);
    TitlePanel->setGeometry(123, 0, 342, 22);
    TitlePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    TitlePanel->setAlignment(Qt::AlignCenter);
    TitlePanel->setAutoFillBackground(true);
    TitlePanel->setForegroundRole(QPalette::HighlightedText);
    TitlePanel->setBackgroundRole(QPalette::Highlight);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setGeometry(0, 475, 465, 42);
    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, 465, 2);
    BOK = new QPushButton(u"OK"_s, Panel1);
    BOK->setObjectName(u"BOK"_s);
    BOK->setGeometry(254, 8, 90, 26);
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(u"Anuluj"_s, Panel1);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(361, 8, 90, 26);
    BCancel->setAutoDefault(false);
    connect(PagesList, &QListWidget::itemSelectionChanged, this,
            &TAppSettingsWndBase::PagesListSelectItem);
    connect(BOK, &QPushButton::clicked, this, &TAppSettingsWndBase::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TAppSettingsWndBase::BCancelClick);
}

void TAppSettingsWndBase::InitializePages()
{
    // CreatePages is pure virtual here, so this call cannot move into this class's constructor.
    CreatePages();
    PagesListSelectItem();
}

TAppSettingsFrame* TAppSettingsWndBase::GetCurrentPage() const
{
    const QList<QListWidgetItem*> selected = PagesList->selectedItems();
    return selected.isEmpty() ? nullptr : PageOf(selected.front());
}

void TAppSettingsWndBase::SelectRow(int row)
{
    // Clearing fires PagesListSelectItem with nothing selected, which leaves the old page up; a
    // row outside the list ends in that state too.
    PagesList->clearSelection();
    if (QListWidgetItem* item = PagesList->item(row)) {
        item->setSelected(true);
        PagesList->setCurrentItem(item);
    }
    PagesListSelectItem();
}

void TAppSettingsWndBase::SelectPage(TAppSettingsFrame* page)
{
    const auto it = std::find(Pages.begin(), Pages.end(), page);
    if (it != Pages.end())
        SelectRow(int(it - Pages.begin()));
}

void TAppSettingsWndBase::AddPage(TAppSettingsFrame* page, bool selected)
{
    page->setParent(ContentPanel, Qt::Widget);
    page->hide();
    // Stored, like the pointer on the row, before the row is selected: selecting runs
    // PagesListSelectItem at once, which hides all of Pages and reads that pointer.
    Pages.push_back(page);
    auto* item = new QListWidgetItem(page->windowTitle(), PagesList);
    item->setData(Qt::UserRole, QVariant::fromValue<QObject*>(page));
    if (selected)
        item->setSelected(true);
}

bool TAppSettingsWndBase::ValidatePages()
{
    for (TAppSettingsFrame* page : Pages)
        if (!page->Validate()) {
            SelectPage(page);
            return false;
        }
    return true;
}

void TAppSettingsWndBase::RebuildPagesList()
{
    // Read before the clear, which drops the selection along with the rows.
    TAppSettingsFrame* current = GetCurrentPage();
    // Silences itemSelectionChanged during the refill, so the visible page is neither hidden nor
    // laid out again.
    const QSignalBlocker block(PagesList);
    PagesList->clear();
    for (TAppSettingsFrame* page : Pages) {
        auto* item = new QListWidgetItem(page->windowTitle(), PagesList);
        item->setData(Qt::UserRole, QVariant::fromValue<QObject*>(page));
        if (page == current)
            item->setSelected(true);
    }
}

void TAppSettingsWndBase::Apply()
{
    TWaitCursor wait(FUi);
    // A page holding a refused text is shown before the user is told which field it is.
    for (TAppSettingsFrame* page : Pages)
        if (!SettleTypedFields(*page, nullptr, TStoppedAction::Save)) {
            SelectPage(page);
            AcceptInputs(TStoppedAction::Save);
            return;
        }
    // Saving starts only after every page has passed, so a refusal on the last page does not leave
    // earlier ones saved.
    if (!ValidatePages())
        return;
    for (TAppSettingsFrame* page : Pages)
        page->SaveSettings();
    done(1);
}

TAppSettingsFrame* TAppSettingsWndBase::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? Pages[std::size_t(index)] : nullptr;
}

void TAppSettingsWndBase::OnShellLoaded()
{
    for (int row = 0; row < PagesList->count(); ++row)
        if (const TAppSettingsFrame* page = PageOf(PagesList->item(row)))
            PagesList->item(row)->setText(page->windowTitle());
    TBaseForm::OnShellLoaded();
}

void TAppSettingsWndBase::PagesListSelectItem()
{
    const QList<QListWidgetItem*> selected = PagesList->selectedItems();
    if (selected.isEmpty())
        return;
    for (TAppSettingsFrame* page : Pages)
        page->hide();
    if (TAppSettingsFrame* page = PageOf(selected.front())) {
        page->setGeometry(0, 0, ContentPanel->width(), ContentPanel->height());
        page->show();
    }
    TitlePanel->setText(selected.front()->text());
}

void TAppSettingsWndBase::FormShow()
{
    // Remembered because LoadSettings is each page's own code and may move the selection; null
    // when no row is selected, and then the first row is picked below.
    TAppSettingsFrame* current = GetCurrentPage();
    PagesListSelectItem();
    for (TAppSettingsFrame* page : Pages)
        page->LoadSettings();
    if (current)
        SelectPage(current);
    if (PagesList->count() > 0 && PagesList->selectedItems().isEmpty())
        SelectRow(0);
}

void TAppSettingsWndBase::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

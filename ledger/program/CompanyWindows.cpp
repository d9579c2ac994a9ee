/*
 * Builds the dialogs for working with one company or several, and creates, renames and deletes
 * companies in a TMultiStorage. The choosing dialogs note the user's decision as a number in
 * Choice or Action, cleared at each showing, for the caller to read after the window closes.
 * TMultipleCompaniesWnd also changes the store while it is open and then reports acceptance
 * however it is closed. Its list is a TCompaniesFrame, which holds pointers to the store's items
 * and so has to be refilled after one is added or deleted.
 */
#include "CompanyWindows.h"

#include "AppTexts.h"
#include "MessageBoxes.h"
#include "MultiStorage.h"
#include "NamedControls.h"
#include "TextTrim.h"
#include "UiServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The widget belongs to the parent passed among the arguments, which deletes it. The object name
// is what findChild and style sheets can find it by.
template <typename T, typename... Args> T* Named(const QString& name, Args&&... args)
{
    auto* widget = new T(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = Named<QLabel>(name, text, parent);
    // Wrapping makes the label's height depend on its width, which is why the windows finish with
    // FixSize.
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = Named<QPushButton>(name, text, parent);
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter would then click
    // one of them.
    button->setAutoDefault(false);
    return button;
}

// The buttons at the bottom right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes up the spare width, which pushes the buttons to the right.
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

void Dialog(TBaseForm& form, const QString& name, const QString& caption)
{
    form.setObjectName(name);
    form.setWindowTitle(caption);
    // Replaces all window flags at once. Qt hides a visible window when its flags change, so this
    // belongs in the constructor, before the first showing.
    form.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Fixed width, and the height the wrapped texts need at that width: a top-level layout does not
// ask its labels for their height at a given width by itself.
void FixSize(TBaseForm& form, int width)
{
    QLayout* layout = form.layout();
    // The layout has to be complete and up to date before it is measured, so constructors call
    // this after their last widget is added.
    layout->activate();
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height();
    form.setFixedSize(width, height);
}

} // namespace

// --- TCompaniesFrame

TCompaniesFrame::TCompaniesFrame(TMultiStorage& store, QWidget* parent)
    : QFrame(parent), FStore(store)
{
    setObjectName(u"CompaniesFrame"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBCompanies = Named<QComboBox>(u"CBCompanies"_s, this);
    layout->addWidget(CBCompanies);
    // Giving focus to the frame passes it on to the combo box.
    setFocusProxy(CBCompanies);
}

// The item is the store's, kept in the combo box as an untyped pointer. Null means that nothing is
// selected, as in an empty list.
TMultiStorageItem* TCompaniesFrame::GetSelectedItem() const
{
    if (CBCompanies->currentIndex() < 0)
        return nullptr;
    return static_cast<TMultiStorageItem*>(CBCompanies->currentData().value<void*>());
}

void TCompaniesFrame::FillList()
{
    CBCompanies->clear();
    std::vector<TMultiStorageItem*> items;
    for (int i = 0; i < FStore.GetCount(); ++i)
        items.push_back(FStore.GetItem(i));
    // Sorted by the rules of the user's language, so Polish letters take their proper place. Equal
    // descriptions keep the store's order, and the store itself is not rearranged.
    std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
        return QString::localeAwareCompare(a->Description, b->Description) < 0;
    });
    for (TMultiStorageItem* item : items)
        CBCompanies->addItem(item->Description, QVariant::fromValue<void*>(item));
    // Selects the store's active company, not the one the user had picked before the refill.
    // Without an active company nothing is selected.
    CBCompanies->setCurrentIndex(
        FStore.SelectedItem ? CBCompanies->findData(QVariant::fromValue<void*>(FStore.SelectedItem))
                            : -1);
}

// Changes the texts in place, so order and selection stay as they are; a renamed company moves to
// its sorted place at the next FillList.
void TCompaniesFrame::RefreshDescriptions()
{
    for (int i = 0; i < CBCompanies->count(); ++i)
        CBCompanies->setItemText(
            i,
            static_cast<TMultiStorageItem*>(CBCompanies->itemData(i).value<void*>())->Description);
}

void TCompaniesFrame::SetEnabled(bool value)
{
    setEnabled(value);
    CBCompanies->setEnabled(value);
}

// --- TSingleCompanyWnd

TSingleCompanyWnd::TSingleCompanyWnd(QWidget* parent) : TBaseForm(parent)
{
    Dialog(*this, u"SingleCompanyWnd"_s, u"Firmy"_s);
    auto* layout = new QVBoxLayout(this);
    LHeader = Label(u"LHeader"_s, u"Program działa w trybie obsługi jednej firmy"_s, this, true);
    LInformation = Label(
        u"LInformation"_s,
        u"Tryb obsługi jednej firmy jest ustawieniem standardowym i nie należy go zmieniać, jeśli "
        "nie jest to konieczne. Jeśli jedna kopia programu ma obsługiwać wiele firm, przełącz "
        "program przyciskiem poniżej.\n\nTryb obsługi wielu firm nie działa prawidłowo, gdy "
        "program jest uruchamiany na różnych komputerach z nośnika wymiennego."_s,
        this);
    BSwitch = Button(u"BSwitch"_s, u"Przełącz na obsługę wielu firm..."_s, this);
    layout->addWidget(LHeader);
    layout->addWidget(LInformation);
    layout->addLayout(ButtonRow({BSwitch}));
    connect(BSwitch, &QPushButton::clicked, this, [this] {
        Choice = 1;
        accept();
    });
    FixSize(*this, 460);
}

void TSingleCompanyWnd::showEvent(QShowEvent* event)
{
    // Cleared at each showing, so a window closed without the button leaves 0 and not the choice
    // of an earlier showing.
    Choice = 0;
    TBaseForm::showEvent(event);
}

// --- TSingleToMultipleCompaniesWnd

TSingleToMultipleCompaniesWnd::TSingleToMultipleCompaniesWnd(TMultiStorage& store, QWidget* parent)
    : TBaseForm(parent), FStore(store)
{
    Dialog(*this, u"SingleToMultipleCompaniesWnd"_s, u"Przełączenie w tryb obsługi wielu firm"_s);
    auto* layout = new QVBoxLayout(this);
    LInformation =
        Label(u"LInformation"_s, u"Wybierz sposób przełączenia się na obsługę wielu firm:"_s, this);
    RBCreateEmpty = Named<QRadioButton>(
        u"RBCreateEmpty"_s, u"Utwórz nową firmę z pustą bazą danych i ustawieniami *"_s, this);
    RBCreateWithImport = Named<QRadioButton>(
        u"RBCreateWithImport"_s,
        u"Utwórz nową firmę importując do niej bazę danych i ustawienia z obecnej jednej firmy *"_s,
        this);
    RBSwitchOnly = Named<QRadioButton>(
        u"RBSwitchOnly"_s,
        u"Po prostu przełącz bez tworzenia nowej firmy ani importowania czegokolwiek"_s, this);
    LStorageInfo = Label(
        u"LStorageInfo"_s,
        u"*) Jeśli w magazynie wielu firm znajdują się już jakieś dane, zostaną one udostępnione "
        "niezależnie od ewentualnego utworzenia nowej firmy."_s,
        this);
    BNext = Button(u"BNext"_s, u"Dalej >>"_s, this);
    BCancel = Button(u"BCancel"_s, u"Anuluj"_s, this);
    for (QWidget* w : {static_cast<QWidget*>(LInformation), static_cast<QWidget*>(RBCreateEmpty),
                       static_cast<QWidget*>(RBCreateWithImport),
                       static_cast<QWidget*>(RBSwitchOnly), static_cast<QWidget*>(LStorageInfo)})
        layout->addWidget(w);
    layout->addLayout(ButtonRow({BNext, BCancel}));
    connect(BNext, &QPushButton::clicked, this, [this] {
        // 1 creates a company with import, 2 creates an empty one, 3 only switches. The numbers do
        // not follow the order of the buttons on screen, and the caller depends on them.
        Choice = RBCreateWithImport->isChecked() ? 1 : RBCreateEmpty->isChecked() ? 2 : 3;
        accept();
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    FixSize(*this, 640);
}

void TSingleToMultipleCompaniesWnd::showEvent(QShowEvent* event)
{
    // Import is preselected at each showing. This also clears a selection of RBSwitchOnly left
    // from before, which the lines below may be about to disable.
    RBCreateWithImport->setChecked(true);
    Choice = 0;
    // Switching without creating a company makes sense only when the store already holds one to
    // work with.
    RBSwitchOnly->setEnabled(FStore.GetCount() > 0);
    TBaseForm::showEvent(event);
}

// --- the name windows

TCompanyNameWnd::TCompanyNameWnd(const QString& name, const QString& caption, const QString& label,
                                 const QString& okCaption, QWidget* parent)
    : TBaseForm(parent)
{
    Dialog(*this, name, caption);
    auto* layout = new QVBoxLayout(this);
    LName = Label(u"LName"_s, label, this);
    EName = NamedEdit(this, u"EName"_s);
    BOK = Button(u"BOK"_s, okCaption, this);
    BCancel = Button(u"BCancel"_s, u"Anuluj"_s, this);
    layout->addWidget(LName);
    layout->addWidget(EName);
    layout->addLayout(ButtonRow({BOK, BCancel}));
    connect(EName, &QLineEdit::textChanged, this, &TCompanyNameWnd::UpdateControls);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    FixSize(*this, 400);
}

void TCompanyNameWnd::UpdateControls()
{
    // The test is on the trimmed name, the same text that GetCompanyName hands to the caller, so
    // what enables the button is what gets stored.
    BOK->setEnabled(!GetCompanyName().isEmpty());
}

QString TCompanyNameWnd::GetCompanyName() const
{
    return TrimmedText(EName->text());
}

void TCompanyNameWnd::SetCompanyName(const QString& text)
{
    EName->setText(text);
}

void TCompanyNameWnd::showEvent(QShowEvent* event)
{
    // Needed in addition to the textChanged connection: an edit that stays empty sends no signal,
    // and the button would keep its initial state.
    UpdateControls();
    TBaseForm::showEvent(event);
}

TNewCompanyParamsWnd::TNewCompanyParamsWnd(QWidget* parent)
    : TCompanyNameWnd(u"NewCompanyParamsWnd"_s, u"Nowa firma"_s,
                      u"Nazwa firmy (lub inny jej opis):"_s, u"Dalej >>"_s, parent)
{}

TEditCompanyWnd::TEditCompanyWnd(QWidget* parent)
    : TCompanyNameWnd(u"EditCompanyWnd"_s, u"Firma"_s, u"Nazwa firmy (lub inny jej opis):"_s,
                      u"OK"_s, parent)
{}

// Item has to be set beforehand, as it is used here without a check for null.
void TEditCompanyWnd::LoadFromItem()
{
    EName->setText(Item->Description);
}

// Changes the description in memory; storing it is left to the caller, which calls SaveInfo() on
// the item.
void TEditCompanyWnd::SaveToItem()
{
    Item->Description = GetCompanyName();
}

// --- TNewCompanyWnd

TNewCompanyWnd::TNewCompanyWnd(UiServices& ui, QWidget* parent) : TBaseForm(ui, parent), FUi(ui)
{
    Dialog(*this, u"NewCompanyWnd"_s, u"Nowa firma"_s);
    auto* layout = new QVBoxLayout(this);
    LName = Label(u"LName"_s, u"Nazwa nowej firmy (lub inny jej opis):"_s, this);
    EName = NamedEdit(this, u"EName"_s);
    LInformation = Label(u"LInformation"_s, u"Wybierz sposób utworzenia nowej firmy:"_s, this);
    RBCreateEmpty = Named<QRadioButton>(
        u"RBCreateEmpty"_s, u"Utwórz firmę z pustą bazą danych i domyślnymi ustawieniami"_s, this);
    // Set here and not at each showing, so when the window comes back after a duplicate name, the
    // chosen way of creation is still selected.
    RBCreateEmpty->setChecked(true);
    RBImportFromSingle =
        Named<QRadioButton>(u"RBImportFromSingle"_s,
                            u"Zaimportuj dane i ustawienia z trybu obsługi jednej firmy"_s, this);
    RBImportFromDirectory = Named<QRadioButton>(
        u"RBImportFromDirectory"_s,
        u"Zaimportuj dane i ustawienia z wybranej lokalizacji (folderu):"_s, this);
    EImportDirectory = NamedEdit(this, u"EImportDirectory"_s);
    SBImportDirectory = Named<QToolButton>(u"SBImportDirectory"_s, this);
    SBImportDirectory->setText(u"..."_s);
    BOK = Button(u"BOK"_s, u"Utwórz"_s, this);
    BCancel = Button(u"BCancel"_s, u"Anuluj"_s, this);
    for (QWidget* w :
         {static_cast<QWidget*>(LName), static_cast<QWidget*>(EName),
          static_cast<QWidget*>(LInformation), static_cast<QWidget*>(RBCreateEmpty),
          static_cast<QWidget*>(RBImportFromSingle), static_cast<QWidget*>(RBImportFromDirectory)})
        layout->addWidget(w);
    auto* folderRow = new QHBoxLayout;
    folderRow->setContentsMargins(20, 0, 0, 0);
    folderRow->addWidget(EImportDirectory, 1);
    folderRow->addWidget(SBImportDirectory);
    layout->addLayout(folderRow);
    layout->addLayout(ButtonRow({BOK, BCancel}));
    connect(EName, &QLineEdit::textChanged, this, &TNewCompanyWnd::UpdateControls);
    // The clicked signal is sent for the user's clicks and not for setChecked, so the state at
    // opening comes from UpdateControls in showEvent.
    for (QRadioButton* rb : {RBCreateEmpty, RBImportFromSingle, RBImportFromDirectory})
        connect(rb, &QRadioButton::clicked, this, &TNewCompanyWnd::UpdateControls);
    connect(SBImportDirectory, &QToolButton::clicked, this,
            &TNewCompanyWnd::SBImportDirectoryClick);
    connect(BOK, &QPushButton::clicked, this, &TNewCompanyWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    FixSize(*this, 500);
}

void TNewCompanyWnd::UpdateControls()
{
    const bool fromFolder = RBImportFromDirectory->isChecked();
    EImportDirectory->setEnabled(fromFolder);
    SBImportDirectory->setEnabled(fromFolder);
    // A name is required in each case, and a folder only when importing from one: with a name and
    // RBCreateEmpty the button is enabled, with RBImportFromDirectory and no folder it is not.
    // Whether the folder exists is not examined here.
    BOK->setEnabled(!GetCompanyName().isEmpty() && (!fromFolder || !GetImportFolder().isEmpty()));
}

QString TNewCompanyWnd::GetImportFolder() const
{
    return TrimmedText(EImportDirectory->text());
}
QString TNewCompanyWnd::GetCompanyName() const
{
    return TrimmedText(EName->text());
}
void TNewCompanyWnd::SetImportFolder(const QString& text)
{
    EImportDirectory->setText(text);
}
void TNewCompanyWnd::SetCompanyName(const QString& text)
{
    EName->setText(text);
}

void TNewCompanyWnd::SBImportDirectoryClick()
{
    // A cancelled folder dialog returns no value, and the path already entered stays.
    if (const auto folder = FUi.SelectFolder(u"Katalog źródłowy"_s, EImportDirectory->text())) {
        EImportDirectory->setText(*folder);
        UpdateControls();
    }
}

void TNewCompanyWnd::BOKClick()
{
    // 1 creates an empty company, 2 imports from single-company mode, 3 imports from the folder.
    // BNewClick branches on these numbers, so both places have to change together.
    Choice = RBCreateEmpty->isChecked() ? 1 : RBImportFromSingle->isChecked() ? 2 : 3;
    accept();
}

void TNewCompanyWnd::showEvent(QShowEvent* event)
{
    UpdateControls();
    Choice = 0;
    TBaseForm::showEvent(event);
}

// --- TMultipleCompaniesWnd

TMultipleCompaniesWnd::TMultipleCompaniesWnd(UiServices& ui, TMultiStorage& store, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FStore(store)
{
    // Each company is made, copied or deleted as it is asked for.
    CloseQuestion().SetDropsNothing();
    Dialog(*this, u"MultipleCompaniesWnd"_s, u"Firmy"_s);
    auto* layout = new QVBoxLayout(this);
    LHeader = Label(u"LHeader"_s, u"Program działa w trybie obsługi wielu firm"_s, this, true);
    LInformation = Label(
        u"LInformation"_s,
        u"Poniżej znajduje się lista dostępnych firm z możliwością przełączenia się na wybraną z "
        "nich oraz opcje pozwalające dokonywać w nich zmian. Możesz także wrócić do trybu obsługi "
        "jednej firmy."_s,
        this);
    CompaniesFrame = new TCompaniesFrame(store, this);
    BOpen = Button(u"BOpen"_s, u"Otwórz"_s, this);
    BEdit = Button(u"BEdit"_s, u"Edytuj..."_s, this);
    BDelete = Button(u"BDelete"_s, u"Usuń"_s, this);
    BNew = Button(u"BNew"_s, u"Nowa..."_s, this);
    BSwitch = Button(u"BSwitch"_s, u"Przełącz na obsługę jednej firmy..."_s, this);
    layout->addWidget(LHeader);
    layout->addWidget(LInformation);
    layout->addWidget(CompaniesFrame);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {BOpen, BEdit, BDelete, BNew})
        row->addWidget(b);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addLayout(ButtonRow({BSwitch}));
    // Both dialogs are made once and used again for each edit or creation, so their fields have to
    // be filled or cleared before they are run.
    EditCompanyWnd = new TEditCompanyWnd(this);
    NewCompanyWnd = new TNewCompanyWnd(ui, this);
    // Refilling the list also changes the current index, so the buttons are updated during
    // FillList as well as when the user picks a company.
    connect(CompaniesFrame->CBCompanies, &QComboBox::currentIndexChanged, this,
            &TMultipleCompaniesWnd::UpdateControls);
    connect(BOpen, &QPushButton::clicked, this, &TMultipleCompaniesWnd::BOpenClick);
    connect(BEdit, &QPushButton::clicked, this, &TMultipleCompaniesWnd::BEditClick);
    connect(BDelete, &QPushButton::clicked, this, &TMultipleCompaniesWnd::BDeleteClick);
    connect(BNew, &QPushButton::clicked, this, &TMultipleCompaniesWnd::BNewClick);
    connect(BSwitch, &QPushButton::clicked, this, [this] {
        // Action tells the caller what happened: 1 switch to one company, 2 open the selected one,
        // 3 created, 4 deleted, 5 edited. A later action replaces an earlier one.
        Action = 1;
        accept();
    });
    FixSize(*this, 500);
}

// Opening, editing and deleting need a selected company; creating one and switching the mode do
// not, so their buttons are left alone.
void TMultipleCompaniesWnd::UpdateControls()
{
    const bool selected = GetSelectedItem() != nullptr;
    BOpen->setEnabled(selected);
    BEdit->setEnabled(selected);
    BDelete->setEnabled(selected);
}

void TMultipleCompaniesWnd::showEvent(QShowEvent* event)
{
    // The list is filled before the buttons are updated, because their state depends on the
    // selection that FillList makes.
    CompaniesFrame->FillList();
    UpdateControls();
    Action = 0;
    TBaseForm::showEvent(event);
}

// Accepting, rejecting and the close box all end here. After a deletion Action is 4, so even Esc
// gives Accepted; with Action at 0 the result passes through unchanged.
void TMultipleCompaniesWnd::done(int result)
{
    // Closed by its close box after a change: the controller must still hear of the change.
    TBaseForm::done(Action != 0 ? int(QDialog::Accepted) : result);
}

void TMultipleCompaniesWnd::BOpenClick()
{
    TMultiStorageItem* item = GetSelectedItem();
    if (!item)
        return;
    // The active company is already open, so the request is refused before any question is asked.
    if (item == FStore.SelectedItem) {
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorOpeningActiveCompany"));
        return;
    }
    if (MsgBox(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"OpenCompanyPrompt"),
               MessageFlags::kYesNo | MessageFlags::kIconQuestion) == kIdNo)
        return;
    // The company is not opened here: the window closes with 2, and the caller has to take the
    // selected item from it.
    Action = 2;
    accept();
}

void TMultipleCompaniesWnd::BEditClick()
{
    TMultiStorageItem* item = GetSelectedItem();
    if (!item)
        return;
    // Item comes first, since LoadFromItem reads the description through it. The dialog works on
    // its own edit, so cancelling leaves the company untouched.
    EditCompanyWnd->Item = item;
    EditCompanyWnd->LoadFromItem();
    if (FUi.RunModal(*EditCompanyWnd) != QDialog::Accepted)
        return;
    EditCompanyWnd->SaveToItem();
    (void)item->SaveInfo();
    // The texts are renewed without a refill, since FillList would move the selection back to the
    // active company.
    CompaniesFrame->RefreshDescriptions();
    UpdateControls();
    Action = 5;
}

void TMultipleCompaniesWnd::BDeleteClick()
{
    TMultiStorageItem* item = GetSelectedItem();
    if (!item)
        return;
    // The active company is in use by the running program and may not be deleted.
    if (item == FStore.SelectedItem) {
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorDeletingActiveCompany"));
        return;
    }
    // At least one company has to remain in the store. This catches a last company that is not the
    // active one, as the check above has already dealt with that case.
    if (FStore.GetCount() == 1) {
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorDeletingLastCompany"));
        return;
    }
    if (!ConfirmDeleteMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"DeleteCompanyPrompt")))
        return;
    if (!item->Delete())
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorDeletingCompany"));
    // The list holds plain pointers to items, so it is refilled at once to drop the deleted one.
    // The selection returns to the active company.
    CompaniesFrame->FillList();
    UpdateControls();
    Action = 4;
}

void TMultipleCompaniesWnd::BNewClick()
{
    // The dialog is reused, so the name and folder of an earlier creation are cleared. This
    // happens before the loop, so they survive a repeated round.
    NewCompanyWnd->SetCompanyName(QString());
    NewCompanyWnd->SetImportFolder(QString());
    // Repeats until the name is one the store does not know yet or the user gives up. Nothing has
    // been created so far, so cancelling needs no clean-up.
    for (;;) {
        if (FUi.RunModal(*NewCompanyWnd) != QDialog::Accepted)
            return;
        if (!FStore.FindItemByDescription(NewCompanyWnd->GetCompanyName()))
            break;
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorCompanyAlreadyExists"));
    }
    TMultiStorageItem* item = FStore.NewItem();
    if (!item) {
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorSavingCompanyInformation"));
        return;
    }
    item->Description = NewCompanyWnd->GetCompanyName();
    const int choice = NewCompanyWnd->Choice;
    // Choice 1 has nothing to import and counts as successful. For 2 and 3 the new item fetches
    // the data itself and reports whether it worked.
    const bool imported = choice == 2   ? item->ImportFromSingle()
                          : choice == 3 ? item->ImportFromFolder(NewCompanyWnd->GetImportFolder())
                                        : true;
    if (!imported) {
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorImporingData"));
        // The item is already in the store by now, so each failure from here on has to take it out
        // again, or an unfinished company would stay in the list.
        FStore.DeleteItem(item);
        return;
    }
    // The description is saved last, once the import has succeeded.
    if (!item->SaveInfo()) {
        ErrorMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"ErrorSavingCompanyInformation"));
        FStore.DeleteItem(item);
        return;
    }
    // The new company appears in the list but is not selected: FillList picks the active one.
    CompaniesFrame->FillList();
    Action = 3;
    UpdateControls();
    NotifyMsg(FUi, LanguageText(u"MULTIPLECOMPANIESWND", u"CompanySuccessfullyCreated"));
}

// --- TMultipleToSingleCompanyWnd

TMultipleToSingleCompanyWnd::TMultipleToSingleCompanyWnd(TMultiStorage& store, QWidget* parent)
    : TBaseForm(parent)
{
    Dialog(*this, u"MultipleToSingleCompanyWnd"_s, u"Przełączenie w tryb obsługi jednej firmy"_s);
    auto* layout = new QVBoxLayout(this);
    LInformation = Label(u"LInformation"_s, QString(), this);
    // A hidden widget takes no room in the layout, so the empty label leaves no gap above the
    // first option.
    LInformation->hide();
    RBImport = Named<QRadioButton>(u"RBImport"_s,
                                   u"Zaimportuj dane i ustawienia z następującej firmy:"_s, this);
    CompaniesFrame = new TCompaniesFrame(store, this);
    // Radio buttons with the same parent exclude one another, so selecting this one clears
    // RBImport although the company list stands between them.
    RBSwitchOnly = Named<QRadioButton>(u"RBSwitchOnly"_s,
                                       u"Po prostu przełącz bez importowania czegokolwiek"_s, this);
    BOK = Button(u"BOK"_s, u"Dalej >>"_s, this);
    BCancel = Button(u"BCancel"_s, u"Anuluj"_s, this);
    layout->addWidget(LInformation);
    layout->addWidget(RBImport);
    auto* frameRow = new QHBoxLayout;
    // Indents the list by 20 pixels, to show that it belongs to the import option above it.
    frameRow->setContentsMargins(20, 0, 0, 0);
    frameRow->addWidget(CompaniesFrame);
    layout->addLayout(frameRow);
    layout->addWidget(RBSwitchOnly);
    layout->addLayout(ButtonRow({BOK, BCancel}));
    connect(BOK, &QPushButton::clicked, this, [this] {
        // 1 imports from the company selected in the list, 2 switches without importing, and 0
        // stands for neither button being checked.
        Choice = RBImport->isChecked() ? 1 : RBSwitchOnly->isChecked() ? 2 : 0;
        accept();
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    FixSize(*this, 480);
}

void TMultipleToSingleCompanyWnd::UpdateControls()
{
    CompaniesFrame->SetEnabled(RBImport->isChecked());
    BOK->setEnabled(!RBImport->isChecked() || GetSelectedItem() != nullptr);
}

void TMultipleToSingleCompanyWnd::showEvent(QShowEvent* event)
{
    RBImport->setChecked(true);
    Choice = 0;
    CompaniesFrame->FillList();
    // Comes after the option is set and the list filled, because it reads both: with import
    // selected, the button is enabled only if a company is selected too.
    UpdateControls();
    TBaseForm::showEvent(event);
}

// --- TLoadingCompanyWnd

TLoadingCompanyWnd::TLoadingCompanyWnd(QWidget* parent) : TBaseForm(parent)
{
    Dialog(*this, u"LoadingCompanyWnd"_s, u"Otwieranie firmy"_s);
    // Replaces the flags set by Dialog and leaves out the close button, so the title bar offers no
    // way to close the window while a company is loading.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(this);
    LMessage =
        Label(u"LMessage"_s, u"Trwa wczytywanie danych i ustawień firmy. Proszę czekać..."_s, this);
    LMessage->setAlignment(Qt::AlignCenter);
    layout->addWidget(LMessage);
    FixSize(*this, 380);
}

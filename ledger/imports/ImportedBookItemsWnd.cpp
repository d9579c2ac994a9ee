/*
 * Shows the entries an import has prepared in a table with check boxes and reports which of them
 * the user chose; nothing is posted here. The setters only store pointers, and Prepare hands these
 * to the frame's model and refreshes it. From then on each check reported by the model updates the
 * import button. Closing with result 1 means import, and PickImportedEntries then turns the
 * checked rows into one flag per list item. Since list and notes are borrowed, that function takes
 * them out of the window again before it returns.
 */
#include "ImportedBookItemsWnd.h"

#include "BookItem.h"
#include "EwBookItem.h"
#include "ImportedBookItemsFrm.h"
#include "MessageBoxes.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace Importedbookitems {

TImportedBookItemsWnd::TImportedBookItemsWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"ImportedBookItemsWnd"_s);
    setWindowTitle(u"Dokumenty do zaksięgowania"_s);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Label1 = new QLabel(u"Wybierz dokumenty, które chcesz zaimportować. Zostaną one przekształcone "
                        u"na wpisy księgowe i wprowadzone do jej aktualnie edytowanego miesiąca."_s,
                        Panel1);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    (new QVBoxLayout(Panel1))->addWidget(Label1);
    ImportedBookItemsFrame = new TImportedBookItemsFrame(ui, this);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_s);
    BImport = new QPushButton(u"Importuj"_s, Panel2);
    BImport->setObjectName(u"BImport"_s);
    BCancel = new QPushButton(u"Anuluj"_s, Panel2);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->addStretch(1);
    buttons->addWidget(BImport);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(ImportedBookItemsFrame, 1);
    layout->addWidget(Panel2);
    // The row number is ignored because the button depends only on how many rows are checked.
    ImportedBookItemsFrame->Model.OnItemChecked = [this](int) { FrameItemChecked(); };
    connect(BImport, &QPushButton::clicked, this, &TImportedBookItemsWnd::BImportClick);
    connect(BCancel, &QPushButton::clicked, this, &TImportedBookItemsWnd::BCancelClick);
    resize(1280, 560);
    // Leaves the button disabled until something is checked. During construction a virtual call
    // runs this class's version, even if a derived class overrides it.
    UpdateImportButton();
}

// At most one of the two list pointers is set: storing one clears the other, so passing null here
// leaves the window without any list. The table keeps its former rows until Prepare runs.
void TImportedBookItemsWnd::SetBookItems(const TBookItemsList* list)
{
    FBookItems = list;
    FEwBookItems = nullptr;
}

void TImportedBookItemsWnd::SetEwBookItems(const TEwBookItemsList* list)
{
    FBookItems = nullptr;
    FEwBookItems = list;
}

void TImportedBookItemsWnd::FrameItemChecked()
{
    UpdateImportButton();
}

void TImportedBookItemsWnd::UpdateImportButton()
{
    BImport->setEnabled(GetCheckedCount() > 0);
}

int TImportedBookItemsWnd::GetCheckedCount() const
{
    return ImportedBookItemsFrame->Model.GetCheckedCount();
}

void TImportedBookItemsWnd::Prepare()
{
    // The cast gives both branches of the conditional a common base type. With neither list set,
    // null goes through and the model shows no rows.
    ImportedBookItemsFrame->SetOwnedList(
        FBookItems ? static_cast<const TBasicObjectList*>(FBookItems) : FEwBookItems);
    // VAT display and notes go in before the refresh, since the model takes the notes only when it
    // refreshes.
    ImportedBookItemsFrame->Model.SetShowVat(FShowVat);
    ImportedBookItemsFrame->Model.SetNotes(FNotes);
    ImportedBookItemsFrame->RefreshList();
    // A refresh builds its rows unchecked, so the button has to be judged anew.
    UpdateImportButton();
}

bool TImportedBookItemsWnd::IsBookItemChecked(const TBookItem& item) const
{
    return ImportedBookItemsFrame->Model.IsObjectChecked(item);
}

bool TImportedBookItemsWnd::IsEwBookItemChecked(const TEwBookItem& item) const
{
    return ImportedBookItemsFrame->Model.IsObjectChecked(item);
}

void TImportedBookItemsWnd::BImportClick()
{
    // A ticked entry the import has doubts of is posted only when the user says so again.
    int posted = 0;
    // An entry with both kinds of note counts in both totals. With three checked entries, one
    // noted for both and one for the other party only, posted is 1 and otherParty is 2, and the
    // question lists both lines.
    int otherParty = 0;
    for (const TBasicDataObject* entry : ImportedBookItemsFrame->Model.CheckedEntries()) {
        // Without notes this is only a placeholder iterator. It must be neither compared nor read,
        // which is why the next test looks at FNotes first.
        const auto note = FNotes ? FNotes->find(entry) : ImportedEntryNotes::const_iterator();
        if (!FNotes || note == FNotes->end())
            continue;
        posted += note->second.Posted.isEmpty() ? 0 : 1;
        otherParty += note->second.OtherParty.isEmpty() ? 0 : 1;
    }
    // Entries without a note, or with both texts empty, need just the plain question. Answering no
    // to either question leaves the window open with its checks intact.
    if (posted == 0 && otherParty == 0) {
        if (ConfirmMsg(FUi, u"Na pewno zaimportować wybrane rekordy?"_s))
            done(1);
        return;
    }
    QString question = u"Wśród zaznaczonych rekordów są:"_s;
    if (posted > 0)
        question += u"\n- już zaksięgowane (ten sam nr KSeF albo nr dowodu i NIP kontrahenta): "
                    u"%1"_s.arg(posted);
    if (otherParty > 0)
        question += u"\n- z faktur, na których miejsce firmy zajmuje inny podmiot (sprzedawca "
                    u"faktury własnej, nabywca faktury obcej): %1"_s.arg(otherParty);
    question += u"\nSzczegóły podaje kolumna „Do sprawdzenia”. Czy mimo to zaimportować wybrane "
                u"rekordy?"_s;
    if (ConfirmDoubtfulMsg(FUi, question))
        done(1);
}

void TImportedBookItemsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    ImportedBookItemsFrame->ArrangeList();
}

// Runs the window over the entries and returns the choice. An empty optional means the import was
// not confirmed, which differs from a vector of flags.
std::optional<std::vector<bool>> PickImportedEntries(TImportedBookItemsWnd& window, UiServices& ui,
                                                     const TBasicObjectList& entries, bool showVat,
                                                     QWidget* parent,
                                                     const ImportedEntryNotes& notes)
{
    const auto* book = dynamic_cast<const TBookItemsList*>(&entries);
    if (book)
        window.SetBookItems(book);
    else
        window.SetEwBookItems(dynamic_cast<const TEwBookItemsList*>(&entries));
    window.FShowVat = showVat;
    window.SetNotes(&notes);
    window.Prepare();
    std::optional<std::vector<bool>> keep;
    {
        const TDynamicPopupScope popup(window, parent);
        if (ui.RunModal(window) == 1) {
            // Taken while the model still has its rows; the refresh further down discards them.
            // The set holds entry pointers, so the order the user sorted the table into does not
            // matter.
            const auto checked = window.ImportedBookItemsFrame->Model.CheckedEntries();
            keep.emplace();
            // Walks the list, not the table, to keep index order. With four entries, the second
            // and fourth checked, the result is false, true, false, true. An entry marked deleted
            // has no row and therefore gets false.
            for (int i = 0; i < entries.GetCount(); ++i)
                keep->push_back(checked.contains(entries.GetItem(i)));
        }
    }
    // The window keeps no pointer into a list that ends with the import.
    window.SetBookItems(nullptr);
    // The notes may be the temporary made for the default argument, which is gone once the
    // caller's expression ends.
    window.SetNotes(nullptr);
    // Clearing the window's own pointers is not enough, as the model's rows point at entries too;
    // preparing with no list removes those rows.
    window.Prepare();
    return keep;
}

} // namespace Importedbookitems

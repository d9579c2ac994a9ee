/*
 * Offers a text box with a list of stored phrases below it that can replace the text or be
 * appended to it. Phrases holds the phrases of one Kind, and the combo items carry raw pointers
 * into it, so each method that replaces Phrases calls FillList and then UpdateButtons. The save
 * and delete buttons change Phrases only in memory; SavePhrases writes the changes in one edit
 * session. TakeSnapshot and RestoreSnapshot let the owner return to an earlier state of the
 * phrases.
 */
#include "DictionaryMemoFrame.h"

#include "Dictionaries.h"
#include "EditSessions.h"
#include "SelectQuery.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Cuts characters up to U+0020 from both ends and keeps those inside. A tab, "a b" and a line feed
// make 5 characters: first stops at 1, last at 4, and mid(1, 3) gives "a b". For text of blanks
// only, first meets last and the result is empty. A no-break space is above the limit and stays.
QString TrimBlanksAndControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= u' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

QToolButton* MakeButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->resize(22, 22);
    return button;
}

std::unique_ptr<TDictionary> NewPhrases()
{
    return std::make_unique<TDictionary>(TDictionaryMemoFrame::kPhraseClass);
}

} // namespace

TDictionaryMemoFrame::TDictionaryMemoFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"DictionaryMemoFrame"_s);
    MText = new QPlainTextEdit(this);
    MText->setObjectName(u"MText"_s);
    MText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CBDictionary = new QComboBox(this);
    CBDictionary->setObjectName(u"CBDictionary"_s);
    SBRevert = MakeButton(this, u"SBRevert"_s, QStyle::SP_ArrowUp);
    SBAppend = MakeButton(this, u"SBAppend"_s, QStyle::SP_FileDialogNewFolder);
    SBSave = MakeButton(this, u"SBSave"_s, QStyle::SP_DialogSaveButton);
    SBDelete = MakeButton(this, u"SBDelete"_s, QStyle::SP_TrashIcon);
    setFocusProxy(MText);
    connect(CBDictionary, &QComboBox::activated, this, &TDictionaryMemoFrame::CBDictionarySelect);
    connect(SBRevert, &QToolButton::clicked, this, &TDictionaryMemoFrame::SBRevertClick);
    connect(SBAppend, &QToolButton::clicked, this, &TDictionaryMemoFrame::SBAppendClick);
    connect(SBSave, &QToolButton::clicked, this, &TDictionaryMemoFrame::SBSaveClick);
    connect(SBDelete, &QToolButton::clicked, this, &TDictionaryMemoFrame::SBDeleteClick);
    resize(256, 123);
    // Qt delays the resize event of a hidden widget until it is shown, so the first layout is done
    // here directly.
    FrameResize();
    UpdateButtons();
}

TDictionaryMemoFrame::~TDictionaryMemoFrame() = default;

TDictionaryItem* TDictionaryMemoFrame::SelectedPhrase() const
{
    const int index = CBDictionary->currentIndex();
    return index < 0 ? nullptr
                     : static_cast<TDictionaryItem*>(CBDictionary->itemData(index).value<void*>());
}

// The other three buttons act on the selected phrase; saving takes the text box and needs no
// selection.
void TDictionaryMemoFrame::UpdateButtons()
{
    const bool selected = SelectedPhrase() != nullptr;
    SBRevert->setEnabled(selected);
    SBAppend->setEnabled(selected);
    SBDelete->setEnabled(selected);
    SBSave->setEnabled(true);
}

// Compares exactly, including case. Deleted phrases do not count, so a phrase can be saved again
// after its deletion.
bool TDictionaryMemoFrame::ContainsPhrase(const QString& text) const
{
    if (!Phrases)
        return false;
    for (int i = 0; i < Phrases->GetCount(); ++i)
        if (const TDictionaryItem* phrase = Phrases->GetItem(i);
            !phrase->Deleted() && phrase->Text == text)
            return true;
    return false;
}

void TDictionaryMemoFrame::SetText(const QString& text)
{
    MText->setPlainText(TrimBlanksAndControls(text));
}

QString TDictionaryMemoFrame::GetText() const
{
    return TrimBlanksAndControls(MText->toPlainText());
}

// Must follow each replacement of Phrases at once: until clear runs, the items still point into
// the dictionary that was freed.
void TDictionaryMemoFrame::FillList()
{
    CBDictionary->clear();
    if (!Phrases)
        return;
    // Deleted phrases are listed too until the owner stores the deletion.
    for (int i = 0; i < Phrases->GetCount(); ++i) {
        TDictionaryItem* phrase = Phrases->GetItem(i);
        CBDictionary->addItem(phrase->Text, QVariant::fromValue<void*>(phrase));
    }
    CBDictionary->setCurrentIndex(CBDictionary->count() > 0 ? 0 : -1);
}

void TDictionaryMemoFrame::Reload()
{
    TSelectQuery query;
    query.SetQueryId(kPhraseQuery);
    query.Execute();
    // The new dictionary is built aside and moved in at the end, so a failing query leaves the
    // current phrases as they are. On success, changes not yet saved are dropped.
    auto phrases = NewPhrases();
    const TSelectResult& result = query.Result();
    for (int r = 0; r < result.GetRecordCount(); ++r) {
        const TSelectRecord* record = result.GetRecord(r);
        // The query also returns phrases of other kinds, which this frame must not list.
        if (record->FindField(kKindColumn).GetAsUnsigned() != Kind)
            continue;
        TDictionaryItem* phrase = phrases->CreateItem();
        phrase->SetId(record->FindField(kIdColumn).GetAsUnsigned());
        phrase->Text = record->FindField(kTextColumn).Value();
        phrase->TextColumn = kTextColumn;
        phrase->ValueColumn = kKindColumn;
        phrase->Value = Kind;
    }
    Phrases = std::move(phrases);
    FillList();
    UpdateButtons();
}

// Copies the entries of this Kind, so the frame keeps no pointer into the caller's dictionary.
void TDictionaryMemoFrame::AssignPhrases(const TDictionary& dictionary)
{
    auto phrases = NewPhrases();
    for (int i = 0; i < dictionary.GetCount(); ++i)
        if (const TDictionaryItem* entry = dictionary.GetItem(i); entry->Value == Kind)
            phrases->CreateItem()->Assign(*entry);
    Phrases = std::move(phrases);
    FillList();
    UpdateButtons();
}

void TDictionaryMemoFrame::SavePhrases()
{
    // Phrases are only added or deleted in this frame, so these two counts show whether an edit
    // session is needed.
    if (!Phrases || (Phrases->GetInsertedCount() == 0 && Phrases->GetDeletedCount() == 0))
        return;
    const auto session = BeginEditSession();
    Phrases->Update();
    session->Commit();
}

// Takes a full copy, so later changes to Phrases do not reach it. Without phrases the snapshot is
// empty, and restoring it gives an empty list.
void TDictionaryMemoFrame::TakeSnapshot()
{
    Snapshot = NewPhrases();
    if (Phrases)
        Snapshot->Assign(*Phrases);
}

void TDictionaryMemoFrame::RestoreSnapshot()
{
    if (!Snapshot)
        return;
    Phrases = NewPhrases();
    // Copies instead of moving, so the same snapshot can be restored again.
    Phrases->Assign(*Snapshot);
    FillList();
    UpdateButtons();
}

void TDictionaryMemoFrame::SBRevertClick()
{
    if (const TDictionaryItem* phrase = SelectedPhrase())
        MText->setPlainText(phrase->Text);
}

void TDictionaryMemoFrame::SBAppendClick()
{
    // appendPlainText starts a new paragraph, so the phrase goes below the existing text.
    if (const TDictionaryItem* phrase = SelectedPhrase())
        MText->appendPlainText(phrase->Text);
}

void TDictionaryMemoFrame::SBSaveClick()
{
    // The trimmed text is compared and stored, so a difference in outer blanks alone does not make
    // a second phrase.
    const QString text = GetText();
    if (ContainsPhrase(text))
        return;
    if (!Phrases)
        Phrases = NewPhrases();
    TDictionaryItem* phrase = Phrases->CreateItem();
    phrase->Value = Kind;
    phrase->ValueColumn = kKindColumn;
    phrase->Text = text;
    phrase->TextColumn = kTextColumn;
    // The inserted mark makes SavePhrases store the phrase.
    phrase->SetInserted(true);
    CBDictionary->addItem(text, QVariant::fromValue<void*>(phrase));
    CBDictionary->setCurrentIndex(CBDictionary->count() - 1);
    UpdateButtons();
}

void TDictionaryMemoFrame::SBDeleteClick()
{
    TDictionaryItem* phrase = SelectedPhrase();
    if (!phrase)
        return;
    // The item goes first, while its pointer is still valid; phrase must not be used after
    // MarkDeleted.
    CBDictionary->removeItem(CBDictionary->currentIndex());
    // An inserted phrase is freed at once, a stored one only marked.
    Phrases->MarkDeleted(phrase);
    CBDictionary->setCurrentIndex(CBDictionary->count() > 0 ? 0 : -1);
    UpdateButtons();
}

// Only widths follow the frame; the text box keeps a height of 97 and the row below starts at 98.
// At width 256 with 22 wide buttons these stand at 235, 213, 191 and 169, and the combo box is 256
// - 88 = 168 wide. With AutoLayout off the positions are left alone.
void TDictionaryMemoFrame::FrameResize()
{
    if (!AutoLayout)
        return;
    const int w = width();
    const int b = SBDelete->width();
    MText->setGeometry(0, 0, w, 97);
    const int top = MText->height() + 1;
    SBDelete->move(w - b + 1, top);
    SBSave->move(w - 2 * b + 1, top);
    SBAppend->move(w - 3 * b + 1, top);
    SBRevert->move(w - 4 * b + 1, top);
    CBDictionary->setGeometry(0, top, w - 4 * b, 22);
}

void TDictionaryMemoFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FrameResize();
}

#include "ObjectsCheckFrame.h"

#include "LibraryUnits.h"
#include "ListTexts.h"
#include "NamedControls.h"
#include "PixkitUnit.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UiServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned kOddRowDarkening = 5;

std::uint32_t Darker(std::uint32_t rgb)
{
    const TColor color = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    const tagRGBQUAD dark =
        LG_ENTRY(Pixkit(), Pixkit_DarkenColor)(ColorToRGBQUAD(color), kOddRowDarkening);
    return (std::uint32_t(dark.rgbRed) << 16) | (std::uint32_t(dark.rgbGreen) << 8) | dark.rgbBlue;
}

QToolButton* Button(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

} // namespace

TObjectsCheckFrame::TObjectsCheckFrame(UiServices& ui, QWidget* parent) : TObjectsFrame(ui, parent)
{
    setObjectName(u"ObjectsCheckFrame"_s);
    BUp = Button(this, u"BUp"_s, u"▲"_s);
    BDown = Button(this, u"BDown"_s, u"▼"_s);
    BDelete = Button(this, u"BDelete"_s, u"✕"_s);
    SearchPanel = new QWidget(this);
    SearchPanel->setObjectName(u"SearchPanel"_s);
    LSearchField = new QLabel(u"Szukaj w:"_s, SearchPanel);
    LSearchField->setObjectName(u"LSearchField"_s);
    CBSearchField = new QComboBox(SearchPanel);
    CBSearchField->setObjectName(u"CBSearchField"_s);
    ESearchPhrase = NamedEdit(SearchPanel, u"ESearchPhrase"_s);
    SBSearchItem = Button(SearchPanel, u"SBSearchItem"_s, u"Szukaj"_s);
    SBSearchNextItem = Button(SearchPanel, u"SBSearchNextItem"_s, u"Dalej"_s);
    auto* search = new QHBoxLayout(SearchPanel);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(LSearchField);
    search->addWidget(CBSearchField);
    search->addWidget(ESearchPhrase, 1);
    search->addWidget(SBSearchItem);
    search->addWidget(SBSearchNextItem);
    connect(BUp, &QToolButton::clicked, this, &TObjectsCheckFrame::BUpClick);
    connect(BDown, &QToolButton::clicked, this, &TObjectsCheckFrame::BDownClick);
    connect(BDelete, &QToolButton::clicked, this, &TObjectsCheckFrame::BDeleteClick);
    connect(SBSearchItem, &QToolButton::clicked, this, &TObjectsCheckFrame::SBSearchItemClick);
    connect(SBSearchNextItem, &QToolButton::clicked, this,
            &TObjectsCheckFrame::SBSearchNextItemClick);
    connect(ESearchPhrase, &QLineEdit::textChanged, this, [this] { ResetSearch(); });
    connect(CBSearchField, &QComboBox::activated, this, [this] { ResetSearch(); });
    ListView->Items().OnMultiCheck = [this](TSmartListColumn&) { ListMultiCheck(); };
    UpdateSearchControls();
    PlaceControls();
}

void TObjectsCheckFrame::PlaceControls()
{
    const int buttonHeight = BAdd->sizeHint().height();
    const int searchHeight = SearchVisible ? SearchPanel->sizeHint().height() : 0;
    const QRect list = ListView->geometry();
    ListView->setGeometry(list.x(), list.y(), list.width(), qMax(0, list.height() - searchHeight));
    SearchPanel->setGeometry(0, ListView->geometry().bottom() + 1, width(), searchHeight);
    int right = width();
    for (QToolButton* button : {BDelete, BDown, BUp}) {
        right -= buttonHeight;
        button->setGeometry(right, BAdd->y(), buttonHeight, buttonHeight);
    }
}

void TObjectsCheckFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    PlaceControls();
}

void TObjectsCheckFrame::ListMultiCheck()
{
    if (OnCheckChanged)
        OnCheckChanged(this);
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::ColourItem(TSmartListItem& item, int index)
{
    if (index < 0)
        index = item.GetIndex();
    if (item.GetChecked())
        item.SetColor(CheckedColor);
    else
        item.SetColor(index % 2 ? Darker(RowColor) : RowColor);
}

void TObjectsCheckFrame::SetSearchVisible(bool visible)
{
    SearchVisible = visible;
    UpdateSearchControls();
    PlaceControls();
}

void TObjectsCheckFrame::FillSearchFieldList()
{
    const int remembered = GetSearchColumn();
    CBSearchField->clear();
    for (const TSearchField& field : SearchFields)
        CBSearchField->addItem(field.Caption, field.Column);
    if (CBSearchField->count() > 0)
        CBSearchField->setCurrentIndex(0);
    if (remembered != 0)
        SelectSearchColumn(remembered);
}

bool TObjectsCheckFrame::MatchesSearch(TSmartListItem& item)
{
    TBasicDataObject* object = ObjectOf(item);
    const int column = GetSearchColumn();
    if (!OnSearchItem || !object || column == 0)
        return false;
    bool found = false;
    OnSearchItem(this, *object, column, ESearchPhrase->text(), found);
    return found;
}

int TObjectsCheckFrame::GetSearchColumn() const
{
    return CBSearchField->currentIndex() < 0 ? 0 : CBSearchField->currentData().toInt();
}

void TObjectsCheckFrame::SelectSearchColumn(int column)
{
    const int index = CBSearchField->findData(column);
    if (index >= 0)
        CBSearchField->setCurrentIndex(index);
}

void TObjectsCheckFrame::UpdateSearchControls()
{
    SearchPanel->setVisible(SearchVisible);
    SBSearchNextItem->setEnabled(FoundItem != nullptr);
    SBSearchItem->setEnabled(!ESearchPhrase->text().isEmpty());
}

void TObjectsCheckFrame::ResetSearch()
{
    FoundItem = nullptr;
    UpdateSearchControls();
}

void TObjectsCheckFrame::UncheckAll()
{
    {
        const FlagScope updating(Updating);
        for (int i = 0; i < GetCount(); ++i)
            ListView->Items().Items(i).SetChecked(false);
    }
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::UpdateButtons()
{
    const int checked = GetCheckedCount();
    BUp->setEnabled(checked == 1 && !IsFirstChecked());
    BDown->setEnabled(checked == 1 && !IsLastChecked());
    BDelete->setEnabled(checked >= 1);
    for (int i = 0; i < GetCount(); ++i)
        ColourItem(ListView->Items().Items(i), i);
}

void TObjectsCheckFrame::AddSearchField(int column, const QString& caption)
{
    SearchFields.push_back({column, caption});
}

void TObjectsCheckFrame::RefreshList()
{
    TObjectsFrame::RefreshList();
    UpdateButtons();
    FillSearchFieldList();
    ResetSearch();
}

void TObjectsCheckFrame::DoObjectAdded(TBasicDataObject& object)
{
    TObjectsFrame::DoObjectAdded(object);
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::DoListChanged()
{
    TObjectsFrame::DoListChanged();
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::DoValueChanged(TSmartListItem& item, int column)
{
    TObjectsFrame::DoValueChanged(item, column);
    if (!Updating) {
        UpdateButtons();
        ResetSearch();
    }
}

void TObjectsCheckFrame::BUpClick()
{
    MoveCheckedUp();
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::BDownClick()
{
    MoveCheckedDown();
    UpdateButtons();
    ResetSearch();
}

void TObjectsCheckFrame::BDeleteClick()
{
    const bool deleted = DeleteChecked();
    UpdateButtons();
    ResetSearch();
    // The ✕ goes disabled with nothing ticked: the focus it held would pass on to the window's
    // next button, where an Enter creates or saves.
    if (deleted)
        ListView->setFocus();
}

void TObjectsCheckFrame::Warn(const QString& text)
{
    Ui().MessageBox(text, MessageFlags::kOk | MessageFlags::kIconWarning);
}

void TObjectsCheckFrame::Mark(TSmartListItem& item)
{
    item.SetChecked(true);
    ListView->scrollTo(ListView->model()->index(item.GetIndex(), 0));
    FoundItem = &item;
}

void TObjectsCheckFrame::SBSearchItemClick()
{
    if (ESearchPhrase->text().isEmpty())
        return;
    {
        const FlagScope updating(Updating);
        FoundItem = nullptr;
        for (int i = 0; i < GetCount(); ++i)
            ListView->Items().Items(i).SetChecked(false);
        for (int i = 0; i < GetCount(); ++i)
            if (MatchesSearch(ListView->Items().Items(i))) {
                Mark(ListView->Items().Items(i));
                break;
            }
    }
    if (!FoundItem)
        Warn(ListText(u"OBJECTSCHECKFRAME", u"ErrorNoRecordsFound",
                      u"Nie znaleziono pasującego rekordu."_s));
    UpdateButtons();
    UpdateSearchControls();
}

void TObjectsCheckFrame::SBSearchNextItemClick()
{
    if (!FoundItem)
        return;
    bool found = false;
    {
        const FlagScope updating(Updating);
        for (int i = FoundItem->GetIndex() + 1; i < GetCount() && !found; ++i) {
            TSmartListItem& item = ListView->Items().Items(i);
            if (MatchesSearch(item)) {
                FoundItem->SetChecked(false);
                Mark(item);
                found = true;
            }
        }
    }
    if (!found) {
        Warn(ListText(u"OBJECTSCHECKFRAME", u"ErrorNoMoreRecords",
                      u"Nie znaleziono więcej pasujących rekordów."_s));
        FoundItem = nullptr;
    }
    UpdateButtons();
    UpdateSearchControls();
}

/*
 * Lets the user edit the VAT markings of a record through Qt controls whose states are translated
 * to and from bit masks. A scrollable frame builds check boxes and radio buttons from a shared
 * table; the smaller window shows just that frame, while the tabbed window adds code lists,
 * document markings with two dates, and a settlement mode. Values travel from the record to the
 * controls and go back when the edit is confirmed. In the tabbed window FRecord has to be set
 * before LoadFromRecord or StoreToRecord runs, and loading comes before showing, because showEvent
 * works out which controls are enabled.
 */
#include "SpecialVatQualificationsWnd.h"

#include "SpecialVatMarkings.h"

#include "InputGuard.h"
#include "MessageBoxes.h"
#include "TDateFrame.h"
#include "UiServices.h"
#include "VatRecord.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// No length is passed, so fromUtf16 reads up to the terminating zero; the text must have one.
QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The leading stretch takes the spare width and keeps both buttons at the right edge. The row is
// returned without a parent, and the caller's addLayout takes ownership of it.
QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace

// Walks the table once and turns each row that applies to this form into one control. FControls
// then maps the row's bit to that control, which is how the reading and writing methods find it.
SpecialVatQualificationsFrame::SpecialVatQualificationsFrame(bool form2021, QWidget* parent)
    : QScrollArea(parent), FForm2021(form2021)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    QGroupBox* group = nullptr;
    QVBoxLayout* groupLayout = nullptr;
    QString label;
    // Exclusivity follows the kind's group, not the group box. Qt's own auto-exclusive radios look
    // only at siblings under one parent, which would fail for a group spread over two boxes or for
    // two groups sharing one.
    std::map<SpecialKindGroup, QButtonGroup*> radioGroups;
    for (const SpecialKind& kind : SpecialKinds()) {
        if (kind.Form2021Only && !form2021)
            continue;
        // The label is compared only with that of the previous accepted row, so rows meant for one
        // box must be adjacent in the table. Labels X, X, Y, X would give three boxes, the last
        // titled X again.
        if (!group || Text(kind.Label) != label) {
            label = Text(kind.Label);
            group = new QGroupBox(label, content);
            groupLayout = new QVBoxLayout(group);
            layout->addWidget(group);
        }
        QAbstractButton* control = nullptr;
        if (kind.Group == SpecialKindGroup::Check) {
            control = new QCheckBox(Text(kind.Caption), group);
        } else {
            control = new QRadioButton(Text(kind.Caption), group);
            // The reference points into the map, where operator[] puts a null on first use. The
            // group made below is therefore stored in the map and reused by later radios of the
            // same kind.
            QButtonGroup*& buttons = radioGroups[kind.Group];
            if (!buttons)
                buttons = new QButtonGroup(this);
            buttons->addButton(control);
        }
        control->setObjectName(Text(kind.Control));
        control->setStyleSheet(u"QAbstractButton { text-align: left; }"_s);
        groupLayout->addWidget(control);
        // Rows skipped above get no entry, so Control returns null for their bits and the callers
        // have to test for that.
        FControls[kind.Bit] = control;
    }
    layout->addStretch(1);
    setWidget(content);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The form starts with these two bits checked. Both need a control in either form, since
    // operator[] yields a null pointer for an absent bit and the call would go through it.
    FControls[16]->setChecked(true);
    FControls[32]->setChecked(true);
}

QSize SpecialVatQualificationsFrame::minimumSizeHint() const
{
    QSize size = QScrollArea::minimumSizeHint();
    // The horizontal scroll bar is switched off, so a narrower frame would cut captions with no
    // way to reach the rest. The frame border counts twice, left and right: content 400, bar 16
    // and border 1 give 418.
    size.setWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                  2 * frameWidth());
    return size;
}

// Uses find because operator[] would insert an entry for an unknown bit, and does not compile in a
// const method.
QAbstractButton* SpecialVatQualificationsFrame::Control(std::uint32_t bit) const
{
    const auto found = FControls.find(bit);
    return found == FControls.end() ? nullptr : found->second;
}

std::uint32_t SpecialVatQualificationsFrame::GetValue() const
{
    SpecialKindsChoice choice(FForm2021);
    // Both groups are emptied first so that the result reflects the buttons alone. In the loop a
    // group takes the first checked radio in table order, and a group with none checked stays 0
    // when the choice is composed into one value.
    choice.GroupA = choice.GroupB = 0;
    for (const SpecialKind& kind : SpecialKinds()) {
        const QAbstractButton* control = Control(kind.Bit);
        if (!control || !control->isChecked())
            continue;
        if (kind.Group == SpecialKindGroup::Check)
            choice.Checks |= kind.Bit;
        else if (kind.Group == SpecialKindGroup::A && !choice.GroupA)
            choice.GroupA = kind.Bit;
        else if (kind.Group == SpecialKindGroup::B && !choice.GroupB)
            choice.GroupB = kind.Bit;
    }
    return choice.GetValue();
}

void SpecialVatQualificationsFrame::SetValue(std::uint32_t value)
{
    // A group none of whose radios is checked keeps none unless value names one of it.
    SpecialKindsChoice choice(FForm2021);
    choice.GroupA = choice.GroupB = 0;
    // The present state of the controls goes in before value, so whatever the second call leaves
    // untouched keeps what the user sees now. Swapping the two calls would let the old state
    // override the new one.
    choice.SetValue(GetValue());
    choice.SetValue(value);
    for (const SpecialKind& kind : SpecialKinds()) {
        QAbstractButton* control = Control(kind.Bit);
        if (!control)
            continue;
        // Check boxes are set both ways, but radios are only ever switched on here: checking one
        // makes its exclusive group release the other. A group left at 0 matches no radio and is
        // not changed.
        if (kind.Group == SpecialKindGroup::Check)
            control->setChecked(choice.Checks & kind.Bit);
        else if (kind.Bit == choice.GroupA || kind.Bit == choice.GroupB)
            control->setChecked(true);
    }
}

// Clears the radios first, then hands the masked value to SetValue. The order matters because
// SetValue starts from what the controls show, so a radio left from the previous record would
// otherwise be carried over. With value 48 and inEffect 16, SetValue receives 16 and bit 32 is not
// passed on.
void SpecialVatQualificationsFrame::ShowRecordValue(std::uint32_t value, std::uint32_t inEffect)
{
    // A checked radio of a group cannot be unchecked while its group is exclusive.
    for (QButtonGroup* group : findChildren<QButtonGroup*>()) {
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    }
    SetValue(value & inEffect);
}

TSpecialVatQualifications_v17Frame::TSpecialVatQualifications_v17Frame(QWidget* parent)
    : SpecialVatQualificationsFrame(false, parent)
{
    setObjectName(u"SpecialVatQualifications_v17Frame"_s);
}

TSpecialVatQualifications_v21Frame::TSpecialVatQualifications_v21Frame(QWidget* parent)
    : SpecialVatQualificationsFrame(true, parent)
{
    setObjectName(u"SpecialVatQualifications_v21Frame"_s);
}

// Reload is called from this constructor's body because a virtual call made while the base is
// still being built would not reach the FillOptions of this class. The column settings are in
// place before it.
TProceduresDictionaryFrame::TProceduresDictionaryFrame(QWidget* parent)
    : TStaticCheckboxDictionaryFrame(parent)
{
    setObjectName(u"ProceduresDictionaryFrame"_s);
    TwoColumns = true;
    FirstColumnCaption = u"Procedura"_s;
    SecondColumnCaption = u"Aktualny opis procedury"_s;
    SetShowColumnHeaders(true);
    Reload(false);
}

// Each option is keyed by its code's bit, with the code as the first text and the description as
// the second. The bits must match those of the record field, as the tabbed window copies the
// frame's value to and from it unchanged apart from a cast.
void TProceduresDictionaryFrame::FillOptions()
{
    for (const MarkingCode& code : ProcedureCodes())
        AddOption(code.Bit, Text(code.Code), Text(code.Description));
}

TProductGroupsDictionaryFrame::TProductGroupsDictionaryFrame(QWidget* parent)
    : TStaticCheckboxDictionaryFrame(parent)
{
    setObjectName(u"ProductGroupsDictionaryFrame"_s);
    TwoColumns = true;
    FirstColumnCaption = u"Kod GTU"_s;
    SecondColumnCaption = u"Aktualny opis kodu"_s;
    SetShowColumnHeaders(true);
    Reload(false);
}

void TProductGroupsDictionaryFrame::FillOptions()
{
    for (const MarkingCode& code : ProductGroupCodes())
        AddOption(code.Bit, Text(code.Code), Text(code.Description));
}

TSpecialVatQualifications_v17Wnd::TSpecialVatQualifications_v17Wnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"SpecialVatQualifications_v17Wnd"_s);
    setWindowTitle(u"Szczegółowe przypisania do rozliczenia VAT"_s);
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    SpecialVatQualifications_v17Frame = new TSpecialVatQualifications_v17Frame(this);
    layout->addWidget(SpecialVatQualifications_v17Frame, 1);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    layout->addLayout(ButtonRow(BOK, BCancel));
    // Edit treats result 1 as consent to write the record; 2 leaves it untouched.
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
    resize(640, 520);
}

std::uint32_t TSpecialVatQualifications_v17Wnd::GetValue() const
{
    return SpecialVatQualifications_v17Frame->GetValue();
}

void TSpecialVatQualifications_v17Wnd::SetValue(std::uint32_t value)
{
    SpecialVatQualifications_v17Frame->SetValue(value);
}

// Reads the stored bits and the mask of kinds in effect before the window opens, and uses the same
// pair afterwards. Kinds outside the mask were not shown, so the value from the controls says
// nothing about them; SpecialKindsAfterEdit therefore gets the stored bits and the mask as well.
void TSpecialVatQualifications_v17Wnd::Edit(UiServices& ui, TVatRecord& record, QWidget* parent)
{
    const std::uint32_t stored = record.SpecialVatQualifications.GetValue();
    const std::uint32_t inEffect = SpecialKindsInEffect(record);
    SpecialVatQualifications_v17Frame->ShowRecordValue(stored, inEffect);
    // The object needs a name to live through RunModal; an unnamed temporary would be destroyed at
    // the end of this statement.
    const TDynamicPopupScope popup(*this, parent);
    if (ui.RunModal(*this) == 1)
        record.SpecialVatQualifications.SetValue(
            SpecialKindsAfterEdit(GetValue(), stored, inEffect));
}

// The scroll area keeps its position while the window is hidden, so each showing puts it back at
// the top.
void TSpecialVatQualifications_v17Wnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    SpecialVatQualifications_v17Frame->verticalScrollBar()->setValue(0);
}

// Builds the pages and wires the clicks but reads no record: FRecord is still null here. Both date
// frames share the caller's calendar window.
TSpecialVatQualifications_v21Wnd::TSpecialVatQualifications_v21Wnd(UiServices& ui,
                                                                   TCalendarWnd& calendar,
                                                                   QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"SpecialVatQualifications_v21Wnd"_s);
    setWindowTitle(u"Szczegółowe ustawienia rozliczenia VAT"_s);
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    // Adds the tab at once, so the order of the calls below is the order of the tabs. Capturing by
    // reference is fine because the lambda is not used after the constructor.
    const auto page = [&](const QString& name, const QString& caption) {
        auto* widget = new QWidget(PageControl);
        widget->setObjectName(name);
        PageControl->addTab(widget, caption);
        return widget;
    };
    TSQualifications = page(u"TSQualifications"_s, u"Deklaracja"_s);
    SpecialVatQualifications_v21Frame = new TSpecialVatQualifications_v21Frame(TSQualifications);
    (new QVBoxLayout(TSQualifications))->addWidget(SpecialVatQualifications_v21Frame);
    TSProductGroups = page(u"TSProductGroups"_s, u"GTU"_s);
    ProductGroupsDictionaryFrame = new TProductGroupsDictionaryFrame(TSProductGroups);
    (new QVBoxLayout(TSProductGroups))->addWidget(ProductGroupsDictionaryFrame);
    TSProcedures = page(u"TSProcedures"_s, u"Procedury"_s);
    ProceduresDictionaryFrame = new TProceduresDictionaryFrame(TSProcedures);
    (new QVBoxLayout(TSProcedures))->addWidget(ProceduresDictionaryFrame);

    TSDocument = page(u"TSDocument"_s, u"Dokument"_s);
    auto* documentLayout = new QVBoxLayout(TSDocument);
    auto* sales = new QGroupBox(u"Sprzedaż i dokument sprzedaży:"_s, TSDocument);
    auto* salesLayout = new QGridLayout(sales);
    auto* purchase = new QGroupBox(u"Zakup i dokument zakupu:"_s, TSDocument);
    auto* purchaseLayout = new QVBoxLayout(purchase);
    documentLayout->addWidget(sales);
    documentLayout->addWidget(purchase);
    documentLayout->addStretch(1);
    // The labels and date frames are made before the loop because it places each pair directly
    // under the check box it belongs to.
    LCorr89A1MaturityDate = new QLabel(u"Termin płatności:"_s, sales);
    LCorr89A1MaturityDate->setObjectName(u"LCorr89A1MaturityDate"_s);
    Corr89A1MaturityDateFrame = new TTDateFrame(ui, calendar, sales);
    Corr89A1MaturityDateFrame->setObjectName(u"Corr89A1MaturityDateFrame"_s);
    Corr89A1MaturityDateFrame->SetClearVisible(true);
    Corr89A1MaturityDateFrame->SetEditable(true);
    LCorr89A4PaidDate = new QLabel(u"Data zapłaty:"_s, sales);
    LCorr89A4PaidDate->setObjectName(u"LCorr89A4PaidDate"_s);
    Corr89A4PaidDateFrame = new TTDateFrame(ui, calendar, sales);
    Corr89A4PaidDateFrame->setObjectName(u"Corr89A4PaidDateFrame"_s);
    Corr89A4PaidDateFrame->SetClearVisible(true);
    Corr89A4PaidDateFrame->SetEditable(true);
    int salesRow = 0;
    for (const DocumentMarking& marking : DocumentMarkings()) {
        const bool isSales = marking.Property == 1185;
        auto* box = new QCheckBox(Text(marking.Caption), isSales ? sales : purchase);
        box->setObjectName(Text(marking.Control));
        DocumentBoxes[{marking.Property, marking.Bit}] = box;
        if (isSales) {
            // The box spans both columns. For a correction with a date, the label and frame share
            // the next row, which is why salesRow advances only with the frame: box in row 0,
            // label and frame in row 1, next box in row 2.
            salesLayout->addWidget(box, salesRow++, 0, 1, 2);
            if (marking.Bit == kCorrection89aUst1) {
                salesLayout->addWidget(LCorr89A1MaturityDate, salesRow, 0);
                salesLayout->addWidget(Corr89A1MaturityDateFrame, salesRow++, 1);
            } else if (marking.Bit == kCorrection89aUst4) {
                salesLayout->addWidget(LCorr89A4PaidDate, salesRow, 0);
                salesLayout->addWidget(Corr89A4PaidDateFrame, salesRow++, 1);
            }
        } else {
            purchaseLayout->addWidget(box);
        }
        // The signal is clicked, which setChecked does not emit, so loading a record or correcting
        // boxes in code does not come back here. The marking is captured by copy. The 89a test
        // comes first and would win for a bit in both sales masks; a box in none of the masks is
        // left independent.
        connect(box, &QCheckBox::clicked, this, [this, box, marking] {
            if (marking.Property == 1185 && (marking.Bit & kCorrections89a))
                CBVsoKorekta89aUst1Click(box);
            else if (marking.Property == 1185 && (marking.Bit & kSalesDocumentExclusive))
                CBVsoFpClick(box);
            else if (marking.Property == 1186 && (marking.Bit & kPurchaseDocumentExclusive))
                CBVpoMkClick(box);
        });
    }

    TSOther = page(u"TSOther"_s, u"Inne"_s);
    auto* otherLayout = new QVBoxLayout(TSOther);
    auto* mode = new QGroupBox(
        u"Zaliczenie do sprzedaży (pod. należny) i zakupów (pod. naliczony):"_s, TSOther);
    auto* modeLayout = new QVBoxLayout(mode);
    RBVqmAuto = new QRadioButton(u"Automatycznie"_s, mode);
    RBVqmAuto->setObjectName(u"RBVqmAuto"_s);
    RBVqmExclusive =
        new QRadioButton(u"Niezależnie od automatycznych reguł wyklucz z rozliczenia:"_s, mode);
    RBVqmExclusive->setObjectName(u"RBVqmExclusive"_s);
    CBVqoExcludeFromSales = new QCheckBox(u"sprzedaży (podatek należny)"_s, mode);
    CBVqoExcludeFromSales->setObjectName(u"CBVqoExcludeFromSales"_s);
    CBVqoExcludeFromPurchase = new QCheckBox(u"zakupów (podatek naliczony)"_s, mode);
    CBVqoExcludeFromPurchase->setObjectName(u"CBVqoExcludeFromPurchase"_s);
    // The element type is spelled out because the list mixes radio buttons and check boxes, from
    // which no common pointer type can be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             RBVqmAuto, RBVqmExclusive, CBVqoExcludeFromSales, CBVqoExcludeFromPurchase})
        modeLayout->addWidget(control);
    otherLayout->addWidget(mode);
    otherLayout->addStretch(1);
    RBVqmAuto->setChecked(true);
    for (QRadioButton* radio : {RBVqmAuto, RBVqmExclusive})
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateControls(); });

    layout->addWidget(PageControl, 1);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    layout->addLayout(ButtonRow(BOK, BCancel));
    connect(BOK, &QPushButton::clicked, this, &TSpecialVatQualifications_v21Wnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
    resize(760, 560);
}

void TSpecialVatQualifications_v21Wnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    PageControl->setCurrentWidget(TSQualifications);
    SpecialVatQualifications_v21Frame->verticalScrollBar()->setValue(0);
    // LoadFromRecord sets the check marks without touching the enabled states, so they are brought
    // into line here.
    UpdateControls();
}

// Derives the enabled states from the check marks alone, so it can be called at any time after
// construction. Disabling a box does not uncheck it. The at calls throw if the table of markings
// lacks either correction.
void TSpecialVatQualifications_v21Wnd::UpdateControls()
{
    const bool exclusive = RBVqmExclusive->isChecked();
    CBVqoExcludeFromSales->setEnabled(exclusive);
    CBVqoExcludeFromPurchase->setEnabled(exclusive);
    const bool first = DocumentBoxes.at({1185, kCorrection89aUst1})->isChecked();
    LCorr89A1MaturityDate->setEnabled(first);
    Corr89A1MaturityDateFrame->SetEnabled(first);
    const bool fourth = DocumentBoxes.at({1185, kCorrection89aUst4})->isChecked();
    LCorr89A4PaidDate->setEnabled(fourth);
    Corr89A4PaidDateFrame->SetEnabled(fourth);
}

// Collects the bits of one property only, since the same bit may occur under both. Checked boxes
// with bits 1 and 4 give 5.
std::uint32_t TSpecialVatQualifications_v21Wnd::DocumentBits(int property) const
{
    std::uint32_t bits = 0;
    for (const auto& [key, box] : DocumentBoxes)
        if (key.first == property && box->isChecked())
            bits |= key.second;
    return bits;
}

// Sets all boxes of the property, so a bit missing from bits unchecks its box; boxes of the other
// property are not affected.
void TSpecialVatQualifications_v21Wnd::SetDocumentBits(int property, std::uint32_t bits)
{
    for (const auto& [key, box] : DocumentBoxes)
        if (key.first == property)
            box->setChecked(bits & key.second);
}

// An empty result from ValidateDocumentMarkings means the markings are acceptable. Without a
// record the check year is passed as 0.
bool TSpecialVatQualifications_v21Wnd::Validate()
{
    const std::optional<QString> error = ValidateDocumentMarkings(
        DocumentBits(1185), Corr89A1MaturityDateFrame->TakenDate(),
        Corr89A4PaidDateFrame->TakenDate(), FRecord ? MarkingsCheckYear(*FRecord) : 0);
    if (!error)
        return true;
    // The page is switched before the message appears, so the fields it speaks of are visible
    // behind it.
    PageControl->setCurrentWidget(TSDocument);
    ErrorMsg(FUi, *error);
    return false;
}

// Validate runs only after SettleInputs has succeeded, and a failure of either keeps the window
// open. Closing with 1 writes nothing by itself; StoreToRecord is a separate call.
void TSpecialVatQualifications_v21Wnd::BOKClick()
{
    if (SettleInputs(*this, FUi, TStoppedAction::Save) && Validate())
        done(1);
}

// Copies FRecord into the controls under FLoading, which makes the exclusive-click handlers return
// at once. The special kinds are masked to those in effect, the same mask StoreToRecord uses to
// merge them back.
void TSpecialVatQualifications_v21Wnd::LoadFromRecord()
{
    const TVatRecord& record = *FRecord;
    FLoading = true;
    SpecialVatQualifications_v21Frame->ShowRecordValue(record.SpecialVatQualifications.GetValue(),
                                                       SpecialKindsInEffect(record));
    ProceduresDictionaryFrame->SetValue(record.Procedures.GetValue());
    ProductGroupsDictionaryFrame->SetValue(record.ProductGroups.GetValue());
    SetDocumentBits(1185, record.SalesDocumentOptions.GetValue());
    SetDocumentBits(1186, record.PurchaseDocumentOptions.GetValue());
    Corr89A1MaturityDateFrame->SetDate(record.Corr89A1MaturityDate.GetValue());
    Corr89A4PaidDateFrame->SetDate(record.Corr89A4PaidDate.GetValue());
    const std::uint32_t mode = record.VatQualificationMode.GetValue();
    // For an unknown mode neither radio stays checked, so storing keeps it.
    RBVqmAuto->setAutoExclusive(false);
    RBVqmExclusive->setAutoExclusive(false);
    // Mode 3, for example, fails both comparisons and leaves both radios unchecked, which Qt
    // permits only while auto-exclusivity is off. StoreToRecord then takes neither branch and the
    // record keeps 3.
    RBVqmAuto->setChecked(mode == 1);
    RBVqmExclusive->setChecked(mode == 2);
    RBVqmAuto->setAutoExclusive(true);
    RBVqmExclusive->setAutoExclusive(true);
    const std::uint32_t options = record.VatQualificationOptions.GetValue();
    // The options are a bit mask: 1 checks the sales box, 2 the purchase box and 3 both.
    CBVqoExcludeFromSales->setChecked(options & 1);
    CBVqoExcludeFromPurchase->setChecked(options & 2);
    FLoading = false;
}

void TSpecialVatQualifications_v21Wnd::StoreToRecord()
{
    TVatRecord& record = *FRecord;
    // The old bits and the mask are read as arguments before SetValue overwrites the field, so the
    // merge still sees what the record held.
    record.SpecialVatQualifications.SetValue(SpecialKindsAfterEdit(
        SpecialVatQualifications_v21Frame->GetValue(), record.SpecialVatQualifications.GetValue(),
        SpecialKindsInEffect(record)));
    record.Procedures.SetValue(std::uint32_t(ProceduresDictionaryFrame->GetValue()));
    record.ProductGroups.SetValue(std::uint32_t(ProductGroupsDictionaryFrame->GetValue()));
    record.SalesDocumentOptions.SetValue(DocumentBits(1185));
    record.Corr89A1MaturityDate.SetValue(Corr89A1MaturityDateFrame->TakenDate());
    record.Corr89A4PaidDate.SetValue(Corr89A4PaidDateFrame->TakenDate());
    record.PurchaseDocumentOptions.SetValue(DocumentBits(1186));
    if (RBVqmAuto->isChecked())
        record.VatQualificationMode.SetValue(Stored(VatQualificationModeCode::Automatic));
    else if (RBVqmExclusive->isChecked())
        record.VatQualificationMode.SetValue(Stored(VatQualificationModeCode::WithExclusions));
    // The exclusion bits come from the check marks whichever mode is chosen, so marks in boxes
    // disabled by the automatic mode are stored too.
    record.VatQualificationOptions.SetValue(
        (CBVqoExcludeFromSales->isChecked() ? Stored(VatQualificationExclusion::OffSalesSide)
                                            : 0u) |
        (CBVqoExcludeFromPurchase->isChecked() ? Stored(VatQualificationExclusion::OffPurchaseSide)
                                               : 0u));
}

// Runs after Qt has toggled the box, so DocumentBits already includes the click. ExclusiveCheck
// gets that set, the clicked bit, its new state and the mask of bits that exclude each other, and
// its answer is written back to all boxes of the property.
void TSpecialVatQualifications_v21Wnd::ExclusiveClick(QCheckBox* clicked, int property,
                                                      std::uint32_t group)
{
    if (FLoading)
        return;
    std::uint32_t bit = 0;
    // The bit is found by the box's address; a box outside the map would leave it 0.
    for (const auto& [key, box] : DocumentBoxes)
        if (box == clicked)
            bit = key.second;
    FLoading = true;
    SetDocumentBits(property,
                    ExclusiveCheck(DocumentBits(property), bit, clicked->isChecked(), group));
    FLoading = false;
}

void TSpecialVatQualifications_v21Wnd::CBVsoFpClick(QCheckBox* clicked)
{
    ExclusiveClick(clicked, 1185, kSalesDocumentExclusive);
}

void TSpecialVatQualifications_v21Wnd::CBVpoMkClick(QCheckBox* clicked)
{
    ExclusiveClick(clicked, 1186, kPurchaseDocumentExclusive);
}

// UpdateControls has to follow ExclusiveClick, which may have changed the other correction box, so
// that each date field matches its final state. FLoading is tested here as well because the return
// inside ExclusiveClick would not stop UpdateControls.
void TSpecialVatQualifications_v21Wnd::CBVsoKorekta89aUst1Click(QCheckBox* clicked)
{
    if (FLoading)
        return;
    ExclusiveClick(clicked, 1185, kCorrections89a);
    UpdateControls();
}

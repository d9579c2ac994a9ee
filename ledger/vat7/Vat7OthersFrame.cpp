/*
 * Builds a page of flags, a copy count, signatory texts and a fill date from a form's field table,
 * then keeps those widgets and the declaration's data in step. The constructor files the widgets
 * in maps by position or kind, and the later methods walk the maps instead of naming fields. A
 * change leads to FollowValuesChanged, which stores the page, shows the stored values again, tells
 * FOnChange and refreshes the enabled state. FUpdating is up while ShowValues writes into the
 * widgets, so their change signals cannot store a half-shown page. FDeclaration must be set before
 * values are shown or stored.
 */
#include "Vat7OthersFrame.h"

#include "NamedControls.h"
#include "Vat7Declarations.h"
#include "Vat7PageLogic.h"
#include "WholeNumberBox.h"

#include "AppSettings.h"
#include "InputGuard.h"
#include "TDateFrame.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QLabel* Bold(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// The kinds listed here are the ones that get a line edit among the signatory's data. Null makes
// the constructor pass over the field, so a further text kind stays off the page until it has a
// caption here.
const char* TextCaption(Vat7FieldKind kind)
{
    switch (kind) {
    case Vat7FieldKind::FirstName:
        return "Imię:";
    case Vat7FieldKind::LastName:
        return "Nazwisko:";
    case Vat7FieldKind::Email:
        return "Adres e-mail:";
    case Vat7FieldKind::Phone:
        return "Telefon kontaktowy:";
    default:
        return nullptr;
    }
}

// The flags of art. 119 to 136 stand under the activities heading, the rest under the
// attachments (the refund requests and VAT-ZD) or as information of their own.
bool IsActivity(const QString& caption)
{
    return caption.startsWith(u"art. "_s);
}

} // namespace

// Goes over the fields once for flags and the count and again for the texts, so the texts stand
// below the signature heading wherever the form's table lists them. `line` is the next free grid
// row. The form is kept by reference and has to outlive the page.
Vat7OthersFrame::Vat7OthersFrame(const Vat7Form& form, UiServices& ui, TCalendarWnd& calendar,
                                 QWidget* parent)
    : QFrame(parent), FForm(form)
{
    setObjectName(u"Vat7%1OthersFrame"_s.arg(QString::fromUtf8(form.Name)));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    int line = 0;
    grid->addWidget(Bold(u"INFORMACJE DODATKOWE"_s, this), line++, 0, 1, 3);
    grid->addWidget(
        new QLabel(u"Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w:"_s,
                   this),
        line++, 0, 1, 3);
    bool attachments = false;
    for (const Vat7Field& field : form.Fields) {
        if (field.Page != Vat7Page::Others)
            continue;
        if (field.Kind == Vat7FieldKind::Flag || field.Kind == Vat7FieldKind::VatZdFlag) {
            const QString caption = QString::fromUtf8(field.Caption);
            const bool attachment =
                field.Kind == Vat7FieldKind::VatZdFlag || caption.startsWith(u"Wniosek"_s);
            // The heading goes in once, in front of the first attachment met, so the order of the
            // flags in the form's table decides what stands beneath it.
            if (attachment && !attachments) {
                grid->addWidget(Bold(u"INFORMACJA O ZAŁĄCZNIKACH"_s, this), line++, 0, 1, 3);
                attachments = true;
            }
            const bool activity = IsActivity(caption);
            auto* box = new QCheckBox(activity ? caption : QString(), this);
            box->setObjectName(u"CBFld%1"_s.arg(field.Position));
            // `clicked` comes from the user's click or from click(), not from setChecked, so
            // filling the boxes in ShowValues does not raise it.
            connect(box, &QCheckBox::clicked, this, [this] { ValuesChanged(); });
            FCheckBoxes[field.Position] = box;
            if (field.Kind == Vat7FieldKind::VatZdFlag)
                FVatZd = box;
            if (activity) {
                grid->addWidget(box, line++, 1, 1, 2);
                continue;
            }
            // The long captions wrap beside their box instead of widening the page beyond the
            // window; a click on the caption still toggles the box.
            auto* text = new QLabel(caption, this);
            text->setObjectName(u"LCBFld%1"_s.arg(field.Position));
            text->setWordWrap(true);
            text->installEventFilter(this);
            // eventFilter finds the box of a clicked caption through this map.
            FCaptionBoxes[text] = box;
            text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // As high as a line of the caption: the box stands beside its first line.
            box->setMinimumHeight(text->fontMetrics().height());
            auto* row = new QHBoxLayout;
            row->addWidget(box, 0, Qt::AlignTop);
            row->addWidget(text, 1);
            grid->addLayout(row, line++, 0, 1, 3, Qt::AlignVCenter);
        } else if (field.Kind == Vat7FieldKind::Count) {
            UDCount = NamedSpinBox(this, u"UDFld%1"_s.arg(field.Position), 1, 100);
            UDCount->setValue(1);
            UDCount->setFixedWidth(70);
            // The count changes only through the up-down arrows.
            if (auto* text = UDCount->findChild<QLineEdit*>())
                text->setReadOnly(true);
            connect(UDCount, &QSpinBox::valueChanged, this, [this] { ValuesChanged(); });
            LCount = new QLabel(u"szt."_s, this);
            LCount->setObjectName(u"LFld%1"_s.arg(field.Position));
            // The count takes no row of its own: line - 1 is the row added last, so the count must
            // directly follow the VAT-ZD flag among the page's fields. If the flag took row 9,
            // line is now 10 and both widgets go to row 9, in columns 3 and 4, just past the three
            // columns of the caption.
            grid->addWidget(UDCount, line - 1, 3);
            grid->addWidget(LCount, line - 1, 4);
        }
    }
    grid->addWidget(Bold(form.Version == Vat7Version::Oldest
                             ? u"OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"_s
                             : u"PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"_s,
                         this),
                    line++, 0, 1, 3);
    for (const Vat7Field& field : form.Fields) {
        const char* caption = field.Page == Vat7Page::Others ? TextCaption(field.Kind) : nullptr;
        if (!caption)
            continue;
        auto* edit = NamedEdit(this, u"EFld%1"_s.arg(field.Position));
        FTexts[field.Kind] = edit;
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), line, 0);
        grid->addWidget(edit, line++, 1, 1, 2);
        // textChanged also fires when ShowValues sets the text; FUpdating then stops the store.
        if (form.Version == Vat7Version::V16 && field.Kind != Vat7FieldKind::Email)
            connect(edit, &QLineEdit::textChanged, this, [this] { ValuesChanged(); });
        if (form.Version == Vat7Version::Oldest)
            edit->installEventFilter(this);
    }
    const Vat7Field* dateField = nullptr;
    for (const Vat7Field& field : form.Fields)
        if (field.Kind == Vat7FieldKind::FillDate)
            dateField = &field;
    DateFrame = new TTDateFrame(ui, calendar, this);
    DateFrame->setObjectName(u"Fld%1Frame"_s.arg(dateField ? dateField->Position : 0));
    DateFrame->SetEditable(true);
    DateFrame->OnChange = [this](TTDateFrame*) { ValuesChanged(); };
    grid->addWidget(new QLabel(u"Data wypełnienia:"_s, this), line, 0);
    grid->addWidget(DateFrame, line++, 1);
    // The empty row after the last one takes the spare height, which keeps the page's rows
    // together at the top.
    grid->setRowStretch(line, 1);
}

QCheckBox* Vat7OthersFrame::CheckBox(int position) const
{
    const auto it = FCheckBoxes.find(position);
    return it == FCheckBoxes.end() ? nullptr : it->second;
}

QLineEdit* Vat7OthersFrame::TextEdit(Vat7FieldKind kind) const
{
    const auto it = FTexts.find(kind);
    return it == FTexts.end() ? nullptr : it->second;
}

// Serves two sorts of watched widgets: the wrapped captions, which act for their check box, and
// the oldest form's line edits, where a mouse press stores the page. The map lookup tells them
// apart.
bool Vat7OthersFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (const auto caption = FCaptionBoxes.find(watched); caption != FCaptionBoxes.end()) {
        if (event->type() != QEvent::MouseButtonRelease || !caption->second->isEnabled())
            return QFrame::eventFilter(watched, event);
        // click() rather than setChecked, because it emits `clicked` and so stores the change just
        // as a click on the box itself does.
        caption->second->click();
        return true;
    }
    // The event is still passed on below, so the edit places its cursor as usual.
    if (event->type() == QEvent::MouseButtonPress)
        ValuesChanged();
    return QFrame::eventFilter(watched, event);
}

void Vat7OthersFrame::UpdateEnabledState()
{
    // A form without the count or without the VAT-ZD flag has nothing to switch.
    if (!UDCount || !FVatZd)
        return;
    const bool enabled = FVatZd->isChecked();
    UDCount->setEnabled(enabled);
    LCount->setEnabled(enabled);
}

// The order matters. Storing first puts the page's state into the declaration; showing it again
// then brings back what was really stored, such as a trimmed text. FOnChange comes after both, so
// a listener already finds the new values.
void Vat7OthersFrame::FollowValuesChanged()
{
    if (FUpdating || !FDeclaration)
        return;
    StoreValues();
    ShowValues();
    if (FOnChange)
        FOnChange(this);
    UpdateEnabledState();
}

void Vat7OthersFrame::ShowValues()
{
    FUpdating = true;
    // The guard lowers the flag on an exception too; left up, it would make FollowValuesChanged
    // ignore later changes.
    const auto guard = qScopeGuard([this] { FUpdating = false; });
    const Vat7Data& values = *FDeclaration->Data();
    for (const auto& [position, box] : FCheckBoxes)
        box->setChecked(values.Flag(position)->GetValue());
    if (UDCount)
        UDCount->setValue(
            int(static_cast<TUnsignedIntegerProperty*>(values.FieldOfKind(Vat7FieldKind::Count))
                    ->GetValue()));
    // The text being typed stays as typed: its blanks are trimmed only in the declaration.
    for (const auto& [kind, edit] : FTexts)
        if (!edit->hasFocus())
            edit->setText(values.FieldOfKind(kind)->GetAsString());
    // So does a date being typed or refused, while the declaration keeps the date in force.
    const TDateTime fillDate =
        static_cast<TDateProperty*>(values.FieldOfKind(Vat7FieldKind::FillDate))->GetValue();
    const QLineEdit& typed = *DateFrame->EDate;
    // The date is rewritten when the stored one differs from the one the frame last took, even
    // during typing. When they agree, it is rewritten only if the box has no focus and holds no
    // refused text. So with 5 March stored and taken, a half-typed new date stays on screen.
    if (fillDate != DateFrame->TakenDate() ||
        (!typed.hasFocus() && TInputGuard::Of(typed)->Refusal().isEmpty()))
        DateFrame->SetDate(fillDate);
}

// Writes the whole page, not just the widget that changed, so texts typed earlier without a store
// of their own go in along with the next click on a box.
void Vat7OthersFrame::StoreValues()
{
    Vat7Data& values = *FDeclaration->Data();
    for (const auto& [position, box] : FCheckBoxes)
        values.Flag(position)->SetValue(box->isChecked());
    if (UDCount)
        static_cast<TUnsignedIntegerProperty*>(values.FieldOfKind(Vat7FieldKind::Count))
            ->SetValue(std::uint32_t(TakenValue(*UDCount)));
    for (const auto& [kind, edit] : FTexts)
        values.FieldOfKind(kind)->SetAsString(TrimVat7Text(edit->text()));
    static_cast<TDateProperty*>(values.FieldOfKind(Vat7FieldKind::FillDate))
        ->SetValue(DateFrame->TakenDate());
}

// Reads the line edits directly, so texts not yet stored in the declaration are saved as well.
// First name, last name and phone must exist in the form; the e-mail setting keeps its former
// value where the form has no such field.
void Vat7OthersFrame::SaveSignatory(TMySettings& settings)
{
    auto text = [this](Vat7FieldKind kind) { return TrimVat7Text(TextEdit(kind)->text()); };
    settings.Vat7FirstName = text(Vat7FieldKind::FirstName);
    settings.Vat7LastName = text(Vat7FieldKind::LastName);
    settings.Vat7Phone = text(Vat7FieldKind::Phone);
    if (TextEdit(Vat7FieldKind::Email))
        settings.Vat7Email = text(Vat7FieldKind::Email);
}

/*
 * Lets the user edit the numbering templates, one document type at a time. Showing the window
 * takes a backup and loads the chosen type's template into the controls; edits by the user go
 * straight back into the working set of FEditor and refresh the example. The position in the type
 * list is the link between the combo box and the templates. FUpdating is up while the controls are
 * being filled, so that filling them does not count as editing.
 */
#include "SeqNoTemplatesWnd.h"

#include "DateTime.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "StoppableSlot.h"
#include "UiServices.h"
#include "WholeNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order matters: an entry's index is the position handed to FEditor. The five texts match
// kDocumentTypeCount, and a sixth would find no template, as TemplateAt refuses position 5.
constexpr const char16_t* kDocumentTypes[] = {
    u"dowód wewnętrzny - zakup", u"dowód wewnętrzny - sprzedaż",
    u"dowód zmniejszenia kosztów (art. 24d)", u"dowód zwiększenia kosztów (art. 24d)",
    u"dowód zmniejszenia kosztów (art. 22p)"};

// Milliseconds are dropped; the moment is exact to the second.
TDateTime ToDateTime(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), 0));
}

} // namespace

TSeqNoTemplatesWnd::TSeqNoTemplatesWnd(UiServices& ui, DocumentNumbering& numbering,
                                       QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FNumbering(numbering)
{
    setObjectName(u"SeqNoTemplatesWnd"_s);
    setWindowTitle(u"Szablony autonumeracji dokumentów"_s);

    auto* typeBox = Named(new QGroupBox(u"Rodzaj dokumentu:"_s, this), u"GBDocumentType"_s);
    CBDocumentType = Named(new QComboBox(typeBox), u"CBDocumentType"_s);
    CBDocumentType->setMaxVisibleItems(20);
    for (const char16_t* text : kDocumentTypes)
        CBDocumentType->addItem(QString::fromUtf16(text));
    // Qt selects the first item added to an empty combo box. This clears that choice, so FormShow
    // can tell the first showing from later ones.
    CBDocumentType->setCurrentIndex(-1);
    (new QVBoxLayout(typeBox))->addWidget(CBDocumentType);

    auto* templateBox = Named(new QGroupBox(u"Szablon:"_s, this), u"GBTemplate"_s);
    auto* grid = new QGridLayout(templateBox);
    EPrefix = NamedEdit(templateBox, u"EPrefix"_s);
    ESuffix = NamedEdit(templateBox, u"ESuffix"_s);
    grid->addWidget(Named(new QLabel(u"Przedrostek:"_s, templateBox), u"LPrefix"_s), 0, 0);
    grid->addWidget(EPrefix, 0, 1);
    grid->addWidget(Named(new QLabel(u"Przyrostek:"_s, templateBox), u"LSuffix"_s), 1, 0);
    grid->addWidget(ESuffix, 1, 1);
    auto* remark =
        Named(new QLabel(u"Jeżeli chcesz, aby program sam wstawiał do numeracji "
                         u"dokumentów bieżący dzień, miesiąc lub rok, użyj następujących "
                         u"masek: ##D##, ##DD##, ##M##, ##MM##, ##RR## lub ##RRRR##."_s,
                         templateBox),
              u"LFixedRemark"_s);
    remark->setWordWrap(true);
    grid->addWidget(remark, 2, 0, 1, 2);
    CBLPadding = Named(new QCheckBox(u"Dopełniaj zerami po lewej"_s, templateBox), u"CBLPadding"_s);
    grid->addWidget(CBLPadding, 3, 0, 1, 2);
    UDLPadding = NamedSpinBox(templateBox, u"UDLPadding"_s, 0, int(kMaxSeqNoPadding));
    UDLPadding->setAlignment(Qt::AlignCenter);
    grid->addWidget(Named(new QLabel(u"Min. ilość cyfr:"_s, templateBox), u"LMinNumbers"_s), 4, 0);
    grid->addWidget(UDLPadding, 4, 1);

    auto* exampleBox = Named(new QGroupBox(u"Przykład:"_s, this), u"GBExample"_s);
    EExample = NamedEdit(exampleBox, u"EExample"_s);
    EExample->setReadOnly(true);
    (new QVBoxLayout(exampleBox))->addWidget(EExample);

    BOK = Named(new QPushButton(u"OK"_s, this), u"BOK"_s);
    BCancel = Named(new QPushButton(u"Anuluj"_s, this), u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typeBox);
    layout->addWidget(templateBox);
    layout->addWidget(exampleBox);
    layout->addLayout(buttons);

    // activated comes only from the user's choice, not from setCurrentIndex, which is why FormShow
    // calls ShowTemplate itself.
    connect(CBDocumentType, &QComboBox::activated, this, &TSeqNoTemplatesWnd::CBDocumentTypeSelect);
    // textEdited, unlike textChanged, is not raised by setText, so loading a template does not
    // store it back half filled.
    connect(EPrefix, &QLineEdit::textEdited, this, [this] { EPrefixChange(); });
    connect(ESuffix, &QLineEdit::textEdited, this, [this] { EPrefixChange(); });
    connect(CBLPadding, &QCheckBox::clicked, this,
            Stoppable(CBLPadding, this, &TSeqNoTemplatesWnd::CBLPaddingClick));
    // valueChanged is raised by setValue too, so this connection is the one that relies on
    // FUpdating.
    connect(UDLPadding, &QSpinBox::valueChanged, this, &TSeqNoTemplatesWnd::UDLPaddingChangingEx);
    // The box's number stays where the keys typed last made one (the 31 of "31.06.2026"): once
    // its text is refused, the example goes back to the padding last taken.
    if (const auto* box = qobject_cast<TWholeNumberBox*>(UDLPadding))
        connect(&box->Guard(), &TTypedField::RefusedChanged, this, [this] { UDLPaddingFollow(); });
    connect(BOK, &QPushButton::clicked, this, &TSeqNoTemplatesWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TSeqNoTemplatesWnd::BCancelClick);
}

void TSeqNoTemplatesWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

// The backup comes first, while the working set is still as it was before this showing. A type
// chosen in an earlier showing stays chosen; the first showing takes the first type.
void TSeqNoTemplatesWnd::FormShow()
{
    BackupTemplates();
    BindTemplates();
    if (CBDocumentType->currentIndex() < 0 && CBDocumentType->count() > 0)
        CBDocumentType->setCurrentIndex(0);
    ShowTemplate();
}

void TSeqNoTemplatesWnd::BindTemplates()
{
    // Items refer to the working template at their own position, so nothing is stored here.
}

void TSeqNoTemplatesWnd::ShowTemplate()
{
    const TSeqNoTemplate* pattern = FEditor.TemplateAt(CBDocumentType->currentIndex());
    if (!pattern)
        return;
    {
        // Without the flag, setting the padding would raise valueChanged and ask for an example in
        // the middle of the loading. The inner block ends before ShowExample and
        // UpdatePaddingControls, which run with the flag down.
        FUpdating = true;
        const auto done = qScopeGuard([this] { FUpdating = false; });
        EPrefix->setText(pattern->Prefix());
        ESuffix->setText(pattern->Suffix());
        UDLPadding->setValue(int(pattern->Padding()));
        // The check box is derived from the number: a padding of 4 ticks it, 0 clears it.
        CBLPadding->setChecked(pattern->Padding() != 0);
    }
    ShowExample();
    UpdatePaddingControls();
}

// Writes the whole template from the controls. Clearing the check box stores 0 while the spin box
// still shows, say, 4: ticking it again stores 4, but choosing another type and coming back loads
// the stored 0. A ticked box with 0 digits likewise comes back cleared.
void TSeqNoTemplatesWnd::StoreTemplate()
{
    FEditor.StoreTemplate(CBDocumentType->currentIndex(), EPrefix->text(), ESuffix->text(),
                          CBLPadding->isChecked(),
                          std::uint32_t(std::max(TakenValue(*UDLPadding), 0)));
    ShowExample();
}

void TSeqNoTemplatesWnd::ShowExample()
{
    // The numbering is asked on each refresh, so the wait cursor covers the call and goes when the
    // function returns.
    const WaitCursor wait(FUi);
    // With no template at the position the previous example stays in the field.
    if (FEditor.TemplateAt(CBDocumentType->currentIndex()))
        EExample->setText(
            FEditor.Example(CBDocumentType->currentIndex(), ToDateTime(FUi.Now()), FNumbering));
}

void TSeqNoTemplatesWnd::UpdatePaddingControls()
{
    UDLPadding->setEnabled(CBLPadding->isChecked());
}

void TSeqNoTemplatesWnd::CBDocumentTypeSelect()
{
    // The template being left needs no storing here, since its edits were stored as they were
    // made.
    ShowTemplate();
}

void TSeqNoTemplatesWnd::FollowEPrefixChange()
{
    if (FUpdating)
        return;
    // Stored as it is typed: a refused number of digits leaves the one last taken.
    StoreTemplate();
}

void TSeqNoTemplatesWnd::CBLPaddingClick()
{
    if (FUpdating)
        return;
    // Stored before the spin box is enabled or disabled, so the example already follows the new
    // state of the check box.
    StoreTemplate();
    UpdatePaddingControls();
}

void TSeqNoTemplatesWnd::UDLPaddingChangingEx(int newPosition)
{
    if (newPosition < 0) {
        // Setting 0 raises valueChanged again, and that second call does the following; the return
        // keeps it from happening twice.
        UDLPadding->setValue(0);
        return;
    }
    UDLPaddingFollow();
}

// Changes the padding alone, where StoreTemplate writes prefix and suffix as well. The check box
// is not consulted, as the spin box is enabled only while it is ticked.
void TSeqNoTemplatesWnd::FollowUDLPadding()
{
    if (FUpdating || !FEditor.TemplateAt(CBDocumentType->currentIndex()))
        return;
    FEditor.SetPadding(CBDocumentType->currentIndex(), std::max(TakenValue(*UDLPadding), 0));
    ShowExample();
}

void TSeqNoTemplatesWnd::BOKClick()
{
    // The controls are stored once more before the window closes, so the working set matches what
    // they show when accept() reports the result.
    StoreTemplate();
    accept();
}

void TSeqNoTemplatesWnd::BCancelClick()
{
    reject();
}

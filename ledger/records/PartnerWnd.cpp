/*
 * A dialog that edits one partner. A table ties property ids to text edits, and a loop in each
 * direction copies the texts between the partner and the edits; the birth date and the share have
 * controls of their own. FPartner must be set before LoadControls. Saving settles pending input,
 * checks the share against the other partners and only then writes to the partner and accepts,
 * while cancelling writes nothing.
 */
#include "PartnerWnd.h"

#include "IdentifierEdit.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "Partner.h"
#include "PartnerRules.h"
#include "TDateFrame.h"
#include "TextTrim.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct PartnerEdit
{
    unsigned PropertyId;
    const char16_t* Edit;
    const char16_t* Caption;
    bool Centred;
};

// The order of the rows is the order on screen, so the ids need not ascend. Each id is both the
// key in FEdits and the argument of FindProperty, whose result is used at once, so it must be a
// property the partner has and may appear only once.
constexpr PartnerEdit kEdits[] = {
    {403, u"EFirstName", u"Imię:", false},
    {404, u"ELastName", u"Nazwisko:", false},
    {406, u"EVatid", u"NIP:", false},
    {407, u"ERegon", u"REGON:", false},
    {408, u"EPesel", u"PESEL:", false},
    {415, u"EState", u"Kraj:", false},
    {416, u"EVoivodship", u"Województwo:", false},
    {417, u"ECounty", u"Powiat:", false},
    {418, u"ECommune", u"Gmina:", false},
    {409, u"EStreet", u"Ulica:", false},
    {410, u"EHouse", u"Nr domu:", true},
    {411, u"EFlat", u"Nr lokalu:", true},
    {412, u"ECity", u"Miejscowość:", false},
    {413, u"EZip", u"Kod poczt.:", true},
    {414, u"EPost", u"Poczta:", false},
};

} // namespace

TPartnerWnd::TPartnerWnd(UiServices& ui, TCalendarWnd& calendar, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"PartnerWnd"_s);
    setWindowTitle(u"Wspólnik"_s);
    // The controls are made in the order shown: Tab follows the order they were made in.
    auto* form = new QFormLayout;
    for (const PartnerEdit& e : kEdits) {
        auto* edit = NamedEdit(this, QString::fromUtf16(e.Edit));
        if (e.Centred)
            edit->setAlignment(Qt::AlignCenter);
        FEdits[e.PropertyId] = edit;
        form->addRow(QString::fromUtf16(e.Caption), edit);
        // Made in the middle of the loop, right after the last name, so that the birth date's row
        // and its place in the Tab order both fall between the last name and the NIP.
        if (e.PropertyId == 404) {
            BirthDateFrame = new TTDateFrame(ui, calendar, this);
            BirthDateFrame->setObjectName(u"BirthDateFrame"_s);
            BirthDateFrame->SetEditable(true);
            BirthDateFrame->SetClearVisible(true);
            form->addRow(u"Data urodzenia:"_s, BirthDateFrame);
        }
    }
    const std::pair<unsigned, TIdentifierKind> identifiers[] = {
        {406, TIdentifierKind::Nip}, {407, TIdentifierKind::Regon}, {408, TIdentifierKind::Pesel}};
    // Comes after the loop above, which fills FEdits. The three ids must be rows of kEdits: the
    // index operator gives a null pointer for an id the map does not hold.
    for (const auto& [propertyId, kind] : identifiers)
        WarnOfMistypedIdentifier(ui, *FEdits[propertyId], kind);
    // Four decimals of a per cent are millionths of the whole: 33,3333 typed becomes a share of
    // 0.333333.
    EShare = NamedNumberEdit(this, u"EShare"_s, kShareDecimals);
    GuardWholePercent(*EShare, kShareDecimals);
    EShare->setAlignment(Qt::AlignCenter);
    form->addRow(u"Udział w spółce (%):"_s, EShare);
    BSave = new QPushButton(u"Zapisz"_s, this);
    BSave->setObjectName(u"BSave"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(BSave, &QPushButton::clicked, this, &TPartnerWnd::BSaveClick);
    connect(BCancel, &QPushButton::clicked, this, &TPartnerWnd::BCancelClick);
}

void TPartnerWnd::LoadControls()
{
    if (!FPartner)
        return;
    for (const auto& [id, edit] : FEdits)
        edit->setText(FPartner->FindProperty(id)->GetAsString());
    BirthDateFrame->SetDate(FPartner->BirthDate.GetValue());
    // The partner holds a fraction and the edit shows per cent: 0.25 appears as 25.
    EShare->setText(ShareToPercentText(FPartner->Share.GetValue()));
}

void TPartnerWnd::StoreControls()
{
    if (!FPartner)
        return;
    for (const auto& [id, edit] : FEdits)
        FPartner->FindProperty(id)->SetAsString(TrimControls(edit->text()).toString());
    FPartner->BirthDate.SetValue(BirthDateFrame->TakenDate());
    // Converted exactly as in BSaveClick, so the share stored is the one that was checked.
    FPartner->Share.SetValue(PercentTextToShare(TakenText(GuardOf(*EShare))));
}

void TPartnerWnd::BSaveClick()
{
    // Comes first because the check and the storing below read the controls. When it stops the
    // action, the window stays open and the partner is untouched.
    if (!SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    if (FPartner) {
        // FPartners goes first, as a new partner has no owner list yet. Without either the list is
        // null and no share is refused. With the others at 60 % a typed 40,0001 makes 600000 +
        // 400001 = 1000001 millionths, one over the whole, and is refused.
        const auto* list = FPartners ? FPartners : dynamic_cast<TPartnersList*>(FPartner->Owner());
        const QString refusal =
            PartnersShareRefusal(list, *FPartner, PercentTextToShare(TakenText(GuardOf(*EShare))),
                                 FieldCaption(*EShare));
        if (!refusal.isEmpty()) {
            ErrorMsg(FUi, refusal);
            EShare->setFocus();
            EShare->selectAll();
            return;
        }
    }
    StoreControls();
    accept();
}

void TPartnerWnd::BCancelClick()
{
    reject();
}

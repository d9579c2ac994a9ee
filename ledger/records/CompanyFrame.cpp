/*
 * Builds the taxpayer's form from the table of company edits and moves values between its controls
 * and the company. Loading and storing go through CompanyFields and the functions of the rules
 * module, so the frame itself decides only which controls are enabled. That depends on the chosen
 * legal form, on FNameAlwaysEditable and on whether the company may still change its form. The
 * owner sets FCompany before loading or saving; without one, both do nothing.
 */
#include "CompanyFrame.h"

#include "Company.h"
#include "CompanyRules.h"
#include "IdentifierEdit.h"
#include "NamedControls.h"
#include "TDateFrame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TCompanyFrame::TCompanyFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent)
    : QFrame(parent), RBPerson(new QRadioButton(u"Osoba fizyczna"_s, this)),
      RBPartnership(new QRadioButton(u"Spółka osobowa"_s, this)),
      BirthDateFrame(new TTDateFrame(ui, calendar, this)),
      LBirthDate(new QLabel(u"Data urodzenia:"_s, this))
{
    setObjectName(u"CompanyFrame"_s);
    RBPerson->setObjectName(u"RBPerson"_s);
    RBPartnership->setObjectName(u"RBPartnership"_s);
    BirthDateFrame->setObjectName(u"BirthDateFrame"_s);
    LBirthDate->setObjectName(u"LBirthDate"_s);
    RBPerson->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(RBPerson);
    group->addButton(RBPartnership);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* legalShape = new QLabel(u"Forma prawna:"_s, this);
    legalShape->setObjectName(u"LLegalShape"_s);
    auto* forms = new QHBoxLayout;
    forms->addWidget(RBPerson);
    forms->addWidget(RBPartnership);
    forms->addStretch();
    grid->addWidget(legalShape, 0, 0);
    grid->addLayout(forms, 0, 1, 1, 3);
    // Two columns of label and edit; the date of birth follows the person's data.
    int row = 1;
    // Each table row fills two of the four grid columns: column 0 uses grid columns 0 and 1,
    // column 1 uses 2 and 3, then the row advances. With the present table, PESEL lands on the
    // right of row 2, the date of birth on the left of row 3 and NIP beside it.
    int column = 0;
    const auto place = [&](QWidget* label, QWidget* field) {
        grid->addWidget(label, row, column * 2);
        grid->addWidget(field, row, column * 2 + 1);
        if (++column == 2) {
            column = 0;
            ++row;
        }
    };
    for (const CompanyEdit& e : CompanyEdits()) {
        auto* label = new QLabel(QString::fromUtf16(e.Caption), this);
        label->setObjectName(QString::fromUtf16(e.Label));
        auto* edit = NamedEdit(this, QString::fromUtf16(e.Edit));
        if (e.Centred)
            edit->setAlignment(Qt::AlignCenter);
        FEdits[e.PropertyId] = edit;
        FLabels[e.PropertyId] = label;
        place(label, edit);
        if (e.PropertyId == kCompanyPesel)
            place(LBirthDate, BirthDateFrame);
    }
    const std::pair<unsigned, TIdentifierKind> identifiers[] = {
        {335, TIdentifierKind::Nip}, {336, TIdentifierKind::Regon}, {337, TIdentifierKind::Pesel}};
    // These ids must have a row in the edits table: operator[] on an absent id would insert a null
    // pointer, which is dereferenced here.
    for (const auto& [propertyId, kind] : identifiers)
        WarnOfMistypedIdentifier(ui, *FEdits[propertyId], kind);
    // Typed as every other date, and reached by Tab right after the PESEL it follows.
    BirthDateFrame->SetEditable(true);
    BirthDateFrame->SetClearVisible(true);
    setTabOrder(Edit(kCompanyPesel), BirthDateFrame->EDate);
    setFocusPolicy(Qt::StrongFocus);
    // The clicked signal comes from a user's click or a call of click(), not from setChecked, so
    // setting a button from code does not report a change of form.
    connect(RBPerson, &QRadioButton::clicked, this, &TCompanyFrame::RBPartnershipClick);
    connect(RBPartnership, &QRadioButton::clicked, this, &TCompanyFrame::RBPartnershipClick);
    UpdateControls();
}

bool TCompanyFrame::IsPartnership() const
{
    return RBPartnership->isChecked();
}

void TCompanyFrame::UpdateControls()
{
    // Without a company the form is free to choose, which is the state the constructor leaves.
    const bool formFree = !FCompany || CanChangeLegalForm(*FCompany);
    RBPerson->setEnabled(formFree);
    RBPartnership->setEnabled(formFree);
    const bool person = RBPerson->isChecked();
    for (const unsigned id : {kCompanyFirstName, kCompanyLastName, kCompanyPesel}) {
        Edit(id)->setEnabled(person);
        Label(id)->setEnabled(person);
    }
    LBirthDate->setEnabled(person);
    BirthDateFrame->SetEnabled(person);
    // A partnership can always edit its full name, a person only when the owner has set
    // FNameAlwaysEditable.
    const bool fullName = !person || FNameAlwaysEditable;
    Edit(kCompanyFullName)->setEnabled(fullName);
    Label(kCompanyFullName)->setEnabled(fullName);
}

void TCompanyFrame::LoadFromObject()
{
    if (!FCompany)
        return;
    {
        // The guard resets the flag even if loading throws; otherwise RBPartnershipClick would go
        // on ignoring clicks.
        FLoading = true;
        const auto done = qScopeGuard([this] { FLoading = false; });
        const CompanyFields fields = LoadCompany(*FCompany);
        for (const auto& [id, text] : fields.Texts)
            Edit(id)->setText(text);
        BirthDateFrame->SetDate(fields.BirthDate);
        (fields.Partnership ? RBPartnership : RBPerson)->setChecked(true);
    }
    // setChecked does not lead to RBPartnershipClick, so the enabled states have to be brought in
    // line with the loaded form here.
    UpdateControls();
}

void TCompanyFrame::SaveToObject()
{
    if (!FCompany)
        return;
    CompanyFields fields;
    // Disabled edits are read too; StoreCompany clears those that do not belong to the chosen
    // legal form.
    for (const auto& [id, edit] : FEdits)
        fields.Texts[id] = edit->text();
    fields.BirthDate = BirthDateFrame->TakenDate();
    fields.Partnership = IsPartnership();
    StoreCompany(fields, FNameAlwaysEditable, *FCompany);
}

void TCompanyFrame::RBPartnershipClick()
{
    if (FLoading)
        return;
    // The controls are updated before the owner is told, so its handler already finds them in the
    // new state.
    UpdateControls();
    if (OnLegalFormChange)
        OnLegalFormChange(this);
}

void TCompanyFrame::FrameEnter()
{
    // The first enabled control in this order gets the focus. For a person whose form is fixed and
    // whose full name is not editable, both buttons and the name are skipped and the first name
    // receives it.
    for (QWidget* w : {static_cast<QWidget*>(RBPerson), static_cast<QWidget*>(RBPartnership),
                       static_cast<QWidget*>(Edit(kCompanyFullName)),
                       static_cast<QWidget*>(Edit(kCompanyFirstName)),
                       static_cast<QWidget*>(Edit(kCompanyLastName))})
        if (w->isEnabled()) {
            w->setFocus();
            return;
        }
}

void TCompanyFrame::focusInEvent(QFocusEvent* event)
{
    // The frame accepts focus only to pass it on to one of its controls.
    QFrame::focusInEvent(event);
    FrameEnter();
}

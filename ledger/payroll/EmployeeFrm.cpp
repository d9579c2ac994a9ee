/*
 * Shows one employee's personal data and address in a two-column grid of edits and writes them
 * back to the record. FEmployee has to be set before ShowValues or StoreValues runs, as both
 * dereference it. Between the two, the PESEL and the date of birth are tied together: typing a
 * PESEL can move the date, and a change of either refreshes the label that points out a
 * difference. The PESEL rules come from EmployeeFormLogic, while this frame only remembers which
 * date was offered last.
 */
#include "EmployeeFrm.h"

#include "DateTimeFormat.h"
#include "Employee.h"
#include "EmployeeFormLogic.h"
#include "IdentifierEdit.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "TDateFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEmployeeFrame::TEmployeeFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(u"EmployeeFrame"_s);
    auto* form = new QGridLayout(this);
    int row = 0;
    int column = 0;
    // Places a label and its edit at the running position and moves on, two pairs to a row. The
    // first call uses columns 0 and 1 and leaves column at 2; the second uses columns 2 and 3,
    // returns column to 0 and steps the row. The order of the calls is therefore the layout: the
    // four edits up to EPesel fill rows 0 and 1, and the birth date gets row 2.
    const auto edit = [&](const QString& name, const QString& label) {
        auto* e = NamedEdit(this, name);
        form->addWidget(new QLabel(label, this), row, column);
        form->addWidget(e, row, column + 1);
        column = column == 0 ? 2 : 0;
        row += column == 0 ? 1 : 0;
        return e;
    };
    EFirstName = edit(u"EFirstName"_s, u"Imię:"_s);
    ELastName = edit(u"ELastName"_s, u"Nazwisko:"_s);
    ENip = edit(u"ENip"_s, u"NIP:"_s);
    EPesel = edit(u"EPesel"_s, u"PESEL:"_s);
    WarnOfMistypedIdentifier(ui, *ENip, TIdentifierKind::Nip);
    WarnOfMistypedIdentifier(ui, *EPesel, TIdentifierKind::Pesel);
    BirthDateFrame = new TTDateFrame(ui, calendar, this);
    BirthDateFrame->setObjectName(u"BirthDateFrame"_s);
    BirthDateFrame->setMinimumSize(140, 24);
    BirthDateFrame->SetClearVisible(true);
    BirthDateFrame->SetEditable(true);
    // The callback writes to LPeselBirthDate, which is created just below, so nothing may change
    // the date before that label exists.
    BirthDateFrame->OnChange = [this](TTDateFrame*) { ShowPeselBirthDate(); };
    LPeselBirthDate = new QLabel(this);
    LPeselBirthDate->setObjectName(u"LPeselBirthDate"_s);
    LPeselBirthDate->setVisible(false);
    form->addWidget(new QLabel(u"Data urodzenia:"_s, this), row, 0);
    form->addWidget(BirthDateFrame, row, 1);
    form->addWidget(LPeselBirthDate, row++, 2, 1, 2);
    // textEdited reports typing only, not setText, so loading an employee in ShowValues does not
    // run the handler that may replace the stored date.
    connect(EPesel, &QLineEdit::textEdited, this, [this] { EPeselEdited(); });
    column = 0;
    EState = edit(u"EState"_s, u"Kraj:"_s);
    EVoivodship = edit(u"EVoivodship"_s, u"Województwo:"_s);
    ECounty = edit(u"ECounty"_s, u"Powiat:"_s);
    ECommune = edit(u"ECommune"_s, u"Gmina:"_s);
    EStreet = edit(u"EStreet"_s, u"Ulica:"_s);
    EHouse = edit(u"EHouse"_s, u"Nr domu:"_s);
    EFlat = edit(u"EFlat"_s, u"Nr lokalu:"_s);
    ECity = edit(u"ECity"_s, u"Miejscowość:"_s);
    EZip = edit(u"EZip"_s, u"Kod poczt.:"_s);
    EPost = edit(u"EPost"_s, u"Poczta:"_s);
}

void TEmployeeFrame::ShowValues()
{
    const TEmployee& e = *FEmployee;
    EFirstName->setText(e.FirstName.GetValue());
    ELastName->setText(e.LastName.GetValue());
    ENip->setText(e.Nip.GetValue());
    EPesel->setText(e.Pesel.GetValue());
    EState->setText(e.State.GetValue());
    EVoivodship->setText(e.Voivodship.GetValue());
    ECounty->setText(e.County.GetValue());
    ECommune->setText(e.Commune.GetValue());
    EStreet->setText(e.Street.GetValue());
    EHouse->setText(e.House.GetValue());
    EFlat->setText(e.Flat.GetValue());
    ECity->setText(e.City.GetValue());
    EZip->setText(e.Zip.GetValue());
    EPost->setText(e.Post.GetValue());
    BirthDateFrame->SetDate(e.BirthDate.GetValue());
    // Starts from the date the stored PESEL gives. If the stored birth date equals it, a later
    // correction of the PESEL moves the date along; if the two differ, the stored date counts as
    // typed by hand and stays. Without this line the date offered for the employee shown before
    // would decide.
    FOfferedBirthDate = EmployeeFormLogic::PeselBirthDate(EPesel->text());
    ShowPeselBirthDate();
}

void TEmployeeFrame::FollowEPeselEdited()
{
    // The birth date offered follows the typing: a refused date leaves the one last taken.
    const TDateTime taken = BirthDateFrame->TakenDate();
    // Example: the field shows 1 March 1980, which was offered last, and the PESEL now gives 2
    // March 1980; the field moves to 2 March and that becomes the offered date. Had the field
    // shown 5 March, it would stay, and so would the remembered offer.
    const TDateTime date =
        EmployeeFormLogic::BirthDateAfterPesel(taken, FOfferedBirthDate, EPesel->text());
    if (date != taken) {
        BirthDateFrame->SetDate(date);
        FOfferedBirthDate = date;
    }
    ShowPeselBirthDate();
}

void TEmployeeFrame::ShowPeselBirthDate()
{
    const TDateTime offered = EmployeeFormLogic::PeselBirthDate(EPesel->text());
    const TDateTime taken = BirthDateFrame->TakenDate();
    // Zero stands for an empty date, so the label needs a valid PESEL, a filled date and a
    // difference between them. While a PESEL is half typed the offered date is 0 and the label
    // stays hidden.
    const bool differs = offered != 0 && taken != 0 && taken != offered;
    LPeselBirthDate->setText(
        differs ? u"PESEL wskazuje: %1"_s.arg(DateToStr(offered, FormatSettingsFromLocale()))
                : QString());
    LPeselBirthDate->setVisible(differs);
}

void TEmployeeFrame::StoreValues()
{
    TEmployee& e = *FEmployee;
    // Pairs each edit with the property it fills; a new text field needs a line here and one in
    // ShowValues, or it is shown but not saved, or the reverse.
    const std::pair<QLineEdit*, TVarcharProperty*> fields[] = {{EFirstName, &e.FirstName},
                                                               {ELastName, &e.LastName},
                                                               {ENip, &e.Nip},
                                                               {EPesel, &e.Pesel},
                                                               {EState, &e.State},
                                                               {EVoivodship, &e.Voivodship},
                                                               {ECounty, &e.County},
                                                               {ECommune, &e.Commune},
                                                               {EStreet, &e.Street},
                                                               {EHouse, &e.House},
                                                               {EFlat, &e.Flat},
                                                               {ECity, &e.City},
                                                               {EZip, &e.Zip},
                                                               {EPost, &e.Post}};
    for (const auto& [edit, property] : fields)
        property->SetAsString(edit->text().trimmed());
    e.BirthDate.SetValue(BirthDateFrame->TakenDate());
}

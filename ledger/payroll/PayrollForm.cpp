/*
 * Presents the payroll record as a searchable list of employees, on top of the common company
 * record window. The constructor names the record to open (class and object 1) and sets up the
 * search; UpdateControls makes sure that the record exists before the base class goes on, and
 * ShowObject passes its employees to the frame. WriteControls has nothing to collect, since the
 * list shows the payroll's own employee objects.
 */
#include "PayrollForm.h"

#include "EmployeesFrm.h"
#include "Payroll.h"
#include "RecordLists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TPayrollWnd::TPayrollWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                         TEmployeeWnd& employeeWnd, QWidget* parent)
    : TCompanyRecordWnd(ui, printing, signature, parent)
{
    setObjectName(u"PayrollWnd"_s);
    CaptionText = u"Lista płac"_s;
    setWindowTitle(CaptionText);
    ObjectType = TPayroll::kClassId;
    ObjectId = 1;
    EmployeesFrame = new TEmployeesFrame(ui, employeeWnd, this);
    // The numbers come back as the field argument of MatchSearch, so a field added here needs a
    // branch there as well, or its text stays empty.
    EmployeesFrame->AddSearchField(931, u"Nazwisko i imię"_s);
    EmployeesFrame->AddSearchField(932, u"Adres"_s);
    EmployeesFrame->AddSearchField(915, u"PESEL"_s);
    EmployeesFrame->AddSearchField(914, u"NIP"_s);
    SetUpRecordSearch(*EmployeesFrame, &TPayrollWnd::MatchSearch);
    StoreChangesOf(*EmployeesFrame);
    // The month's pay is reached through the employee; the way there is said where it starts.
    LPayrollHint = new QLabel(u"Wynagrodzenie za miesiąc: otwórz pracownika, na zakładce "
                              u"„ZUS / PIT” wybierz rok (nowy: „Dodaj\u00A0kolejny\u00A0rok...”), "
                              u"kliknij miesiąc i naciśnij „OBLICZ...”."_s,
                              this);
    LPayrollHint->setObjectName(u"LPayrollHint"_s);
    LPayrollHint->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LPayrollHint, 1);
    // BSave and BCancel are not created here: the base class provides them and this window only
    // places them.
    bottom->addWidget(BSave);
    bottom->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EmployeesFrame, 1);
    layout->addLayout(bottom);
    resize(875, 474);
}

// The order matters: the stored payroll has to be there before the base class works with it.
void TPayrollWnd::UpdateControls(int mode)
{
    // A list handed in by a caller is not looked for in the database.
    if (mode == kOwnObject)
        EnsurePayrollStored();
    TCompanyRecordWnd::UpdateControls(mode);
}

// An object of another class, or none, makes FPayroll null, and the frame then gets a null list in
// place of the employees shown before.
void TPayrollWnd::ShowObject(bool)
{
    FPayroll = dynamic_cast<TPayroll*>(Object);
    EmployeesFrame->SetList(FPayroll ? FPayroll->Employees : nullptr);
    EmployeesFrame->RefreshList();
}

bool TPayrollWnd::WriteControls(bool)
{
    // The employees are edited in place by their window.
    return true;
}

// Picks the text by field number and looks for the phrase in it: with field 915 the phrase is
// sought in the PESEL only. An object that is not an employee never matches, and an unknown field
// is searched as an empty text.
bool TPayrollWnd::MatchSearch(const TBasicDataObject& object, const QString& phrase, int field)
{
    const auto* employee = dynamic_cast<const TEmployee*>(&object);
    if (!employee)
        return false;
    const QString text = field == 914   ? employee->Nip.GetValue()
                         : field == 915 ? employee->Pesel.GetValue()
                         : field == 931 ? employee->GetFullName()
                         : field == 932 ? employee->GetAddressText()
                                        : QString();
    return ContainsPhrase(text, phrase);
}

/*
 * Holds the building blocks the parameters windows share: the frame and its two tabs, the modal
 * run, and the copying of taxpayer data between a company record and the edits. ShowJpkTaxpayer
 * fills the edits and StoreJpkTaxpayer takes them back, both skipping the edits a window lacks.
 */
#include "JpkParametersPages.h"

#include "BaseForm.h"
#include "Book.h"
#include "Company.h"
#include "JpkV7Registers.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

// For the 646 pixels set in SetUpJpkParametersWindow, integer division gives 161, less 12 makes a
// minimum width of 149.
void SizeJpkParametersTabs(QTabWidget& pages, int windowWidth)
{
    // The style's padding comes on top of these sizes.
    pages.tabBar()->setStyleSheet(
        u"QTabBar::tab { min-width: %1px; min-height: %2px; }"_s.arg(windowWidth / 4 - 12).arg(20));
}

// Any answer but kIdNo counts as going on.
bool ContinueWithIncompleteTaxpayer(UiServices& ui)
{
    return MsgBox(ui,
                  u"Nie zostały wypełnione wszystkie obowiązkowe dane podatnika. W pewnych "
                  "sytuacjach może to spowodować, że utworzony JPK nie będzie prawidłowy. Mimo to "
                  "kontynuować?"_s,
                  52) != kIdNo;
}

JpkParametersTabs MakeJpkParametersTabs(QWidget& window)
{
    // The pages are made without a parent; addTab places them in the tab control, which then owns
    // them.
    JpkParametersTabs tabs{NewNamed<QTabWidget>(u"PageControl"_s, &window),
                           NewNamed<QWidget>(u"TSGeneral"_s), NewNamed<QWidget>(u"TSCompany"_s)};
    tabs.Pages->addTab(tabs.General, u"Ogólne"_s);
    tabs.Pages->addTab(tabs.Company, u"Podatnik"_s);
    return tabs;
}

int RunJpkParametersWindow(TBaseForm& window, QWidget* parent, UiServices& ui)
{
    // The scope is a named local so that it lasts until the modal run has returned.
    const TDynamicPopupScope popup(window, parent);
    return ui.RunModal(window);
}

void ShowJpkTaxpayer(const Lgdataspace::TCompany& c, const JpkTaxpayerEdits& e)
{
    e.FirstName->setText(c.FirstName.GetAsString());
    e.LastName->setText(c.LastName.GetAsString());
    e.FullName->setText(c.FullName.GetAsString());
    if (e.BirthDate)
        e.BirthDate->SetDate(c.BirthDate.GetValue());
    e.Vatid->setText(c.Vatid.GetAsString());
    e.Email->setText(c.Email.GetAsString());
    if (e.Phone)
        e.Phone->setText(c.Phone.GetAsString());
    (c.Partnership.GetValue() ? e.Partnership : e.Person)->setChecked(true);
}

// The trimming is the one JpkTaxpayerIncomplete applies, so a name of mere spaces is stored empty
// and counts as missing. Without a phone or birth date edit, the record keeps what it had.
void StoreJpkTaxpayer(const JpkTaxpayerEdits& e, Lgdataspace::TCompany& c)
{
    c.FullName.SetAsString(TrimJpkV7Text(e.FullName->text()));
    c.FirstName.SetAsString(TrimJpkV7Text(e.FirstName->text()));
    c.LastName.SetAsString(TrimJpkV7Text(e.LastName->text()));
    c.Vatid.SetAsString(TrimJpkV7Text(e.Vatid->text()));
    c.Email.SetAsString(TrimJpkV7Text(e.Email->text()));
    if (e.Phone)
        c.Phone.SetAsString(TrimJpkV7Text(e.Phone->text()));
    if (e.BirthDate)
        c.BirthDate.SetValue(e.BirthDate->TakenDate());
    c.Partnership.SetValue(e.Partnership->isChecked());
}

void SetUpJpkParametersWindow(QWidget& window, const QString& name, const QString& title,
                              int height)
{
    window.setObjectName(name);
    window.setWindowTitle(title);
    // This replaces all earlier flags, leaving out the minimize and maximize buttons. Qt hides a
    // visible window when its flags change, so it belongs before showing.
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(646, height);
}

std::unique_ptr<Lgdataspace::TBooksList> ReadCompanyBooks()
{
    auto books = std::make_unique<Lgdataspace::TBooksList>();
    books->Retrieve(0);
    return books;
}

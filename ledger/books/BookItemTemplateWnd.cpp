/*
 * Shows a book entry template for editing, adding the booking page's controls to what
 * EntryTemplateWnd provides. ShowObject fills the controls from BookItemTemplateLogic::Read, and
 * ReadControls collects them again into the same kind of values. Both WriteControls and
 * FollowUpdateControlStates start from ReadControls, so what is stored and what is enabled are
 * judged from the same input. FTemplate is the base's Object under its own type and is null while
 * no template is shown.
 */
#include "BookItemTemplateWnd.h"

#include "BookAccounts.h"
#include "BookItemTemplateLogic.h"
#include "BookPickFrames.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "SpecialVatQualificationsWnd.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"

#include "BookItemTemplate.h"
#include "LedgerClassIds.h"
#include "UiServices.h"
#include "VatRecord.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TBookItemTemplateWnd::TBookItemTemplateWnd(UiServices& ui, PrintingServices& printing,
                                           SignaturePrompts& signature,
                                           TSpecialVatQualifications_v17Wnd& markingsWnd,
                                           QWidget* parent)
    : EntryTemplateWnd(ui, printing, signature,
                       {u"BookItemTemplateWnd"_s,
                        u"Szablon wpisu do księgi przychodów i rozchodów"_s,
                        kBookItemTemplateClass,
                        {640, 460}},
                       parent)
{
    QWidget* booking = FBookingPage;
    EEventDescription = NamedEdit(booking, u"EEventDescription"_s, 255);
    EAmount = NamedAmountEdit(booking, u"EAmount"_s);
    BookAccountFrame = NewNamed<TBookAccountFrame>(u"BookAccountFrame"_s, booking);
    // Created without text, as LRemarks is below: both captions depend on the year and are set by
    // ShowColumnNumbers.
    LResearchAndDevelopmentDescription =
        NamedLabel(booking, u"LResearchAndDevelopmentDescription"_s, QString());
    EResearchAndDevelopmentDescription =
        NamedEdit(booking, u"EResearchAndDevelopmentDescription"_s, 255);
    ERemarks = NamedEdit(booking, u"ERemarks"_s, 255);
    CBInvestment = NewNamed<QCheckBox>(
        u"CBInvestment"_s, u"Zakup inwestycyjny lub z innych powodów niewidoczny w PKPiR"_s,
        booking);
    CBSkipFromHealth = NewNamed<QCheckBox>(u"CBSkipFromHealth"_s,
                                           u"Wyklucz z podstawy składki zdrowotnej"_s, booking);
    auto* bookingForm = new QFormLayout(booking);
    bookingForm->addRow(NamedLabel(booking, u"LEventDescription"_s, u"Opis zdarzenia gosp.:"_s),
                        EEventDescription);
    bookingForm->addRow(NamedLabel(booking, u"LAmount"_s, u"Kwota:"_s), EAmount);
    bookingForm->addRow(NamedLabel(booking, u"LBookAccount"_s, u"Kolumna (konto):"_s),
                        BookAccountFrame);
    // Added without a field beside it, so the label spans the form's full width and its edit takes
    // the next row.
    bookingForm->addRow(LResearchAndDevelopmentDescription);
    bookingForm->addRow(EResearchAndDevelopmentDescription);
    LRemarks = NamedLabel(booking, u"LRemarks"_s, QString());
    bookingForm->addRow(LRemarks, ERemarks);
    bookingForm->addRow(CBInvestment);
    bookingForm->addRow(CBSkipFromHealth);

    // The frames report changes through these callbacks, which capture this window, so they must
    // not be called after it is gone.
    BookAccountFrame->OnChange = [this] { AccountChanged(); };
    VatQualificationFrame->OnChange = [this](VatChoiceFrame*) { QualificationChanged(); };
    VatItemsFrame->OnBeforeAdd = [this] { VatItemsStoreRequest(); };
    // The 2017 form's markings whatever the period: a template belongs to none.
    EditSpecialMarkings = [this, &markingsWnd](TVatRecord& record, QWidget* popupParent) {
        // The markings window is captured by reference and has to outlive this one.
        markingsWnd.Edit(Ui(), record, popupParent);
    };
}

TBookItemTemplateWnd::~TBookItemTemplateWnd() = default;

// Once FTemplate is cleared, WriteControls refuses to write and TemplateVatRecord gives null, so a
// late call from a frame does not reach a released template.
void TBookItemTemplateWnd::ReleaseObject()
{
    EntryTemplateWnd::ReleaseObject();
    FTemplate = nullptr;
}

void TBookItemTemplateWnd::ShowObject(bool)
{
    // An object of another type gives null here, and the controls are then left as they are.
    FTemplate = dynamic_cast<TBookItemTemplate*>(Object);
    if (!FTemplate)
        return;
    ShowTemplate([this] {
        // A template has no year of its own, so the columns are numbered for BookYear when it is
        // set. With BookYear at 0 the current year from the program's clock is used.
        ShowColumnNumbers(BookYear > 0 ? BookYear : Ui().Now().date().year());
        const BookItemTemplateValues values = BookItemTemplateLogic::Read(*FTemplate);
        ETemplateName->setText(values.Name);
        EEventDescription->setText(values.EventDescription);
        EAmount->setText(values.Amount);
        BookAccountFrame->SetAccount(values.Account);
        EResearchAndDevelopmentDescription->setText(values.ResearchAndDevelopmentDescription);
        ERemarks->setText(values.Remarks);
        CBInvestment->setChecked(values.Investment);
        CBSkipFromHealth->setChecked(values.SkipFromHealth);
        // The contractor and the VAT record are passed as objects beside the values, because
        // BookItemTemplateValues does not carry them.
        ShowChoices(values, FTemplate->BookItem->CustomerObject,
                    FTemplate->BookItem->VatRecordObject);
    });
}

// The form's column numbers differ between years, so the two captions and the account list have to
// be given the same year.
void TBookItemTemplateWnd::ShowColumnNumbers(int year)
{
    const EntryColumnCaptions captions = EntryColumnCaptionsOf(year);
    LResearchAndDevelopmentDescription->setText(captions.ResearchDescription);
    LRemarks->setText(captions.Remarks);
    BookAccountFrame->SetYear(year);
}

BookItemTemplateValues TBookItemTemplateWnd::ReadControls() const
{
    BookItemTemplateValues values;
    values.Name = ETemplateName->text();
    values.EventDescription = EEventDescription->text();
    // The amount alone comes through its guard, which keeps the last accepted text when the typed
    // one is refused. The other edits hold free text and are read directly.
    values.Amount = TakenText(GuardOf(*EAmount));
    values.Account = BookAccountFrame->GetAccount();
    values.ResearchAndDevelopmentDescription = EResearchAndDevelopmentDescription->text();
    values.Remarks = ERemarks->text();
    values.Investment = CBInvestment->isChecked();
    values.SkipFromHealth = CBSkipFromHealth->isChecked();
    ReadChoices(values);
    return values;
}

// Gives false without a template, or when the template's name is not accepted. The controls are
// read once, before StoreThrough, so the customer choice passed to it and the values written by
// the callback agree.
bool TBookItemTemplateWnd::WriteControls(bool forSave)
{
    if (!FTemplate)
        return false;
    const BookItemTemplateValues values = ReadControls();
    return StoreThrough(values.UndefinedCustomer, [&] {
        // forSave becomes Store's validate, so a template that has no name yet can still be
        // written when it is not being saved.
        return BookItemTemplateLogic::Store(values, *FTemplate, forSave, Ui());
    });
}

void TBookItemTemplateWnd::FollowUpdateControlStates()
{
    // States shown follow the typing: a refused text leaves its last value.
    const BookItemTemplateStates states = BookItemTemplateLogic::States(ReadControls());
    ShowChoiceStates({states.Customer, states.VatSalesType, states.Vat});
    // The label and its edit are switched together and are enabled for account 9 alone. The text
    // stays in the disabled edit, so choosing another account and then 9 again brings it back into
    // use, unless the template was reloaded in between.
    LResearchAndDevelopmentDescription->setEnabled(states.ResearchAndDevelopment);
    EResearchAndDevelopmentDescription->setEnabled(states.ResearchAndDevelopment);
}

void TBookItemTemplateWnd::QualificationChanged()
{
    UpdateControlStates();
}

// The account decides whether the research description can be typed, so a new choice has to
// refresh the states at once.
void TBookItemTemplateWnd::AccountChanged()
{
    UpdateControlStates();
}

// Called by the VAT lines frame before it adds a line, so that the template already holds what has
// been typed when the line is made.
void TBookItemTemplateWnd::VatItemsStoreRequest()
{
    ApplyControls(false);
}

// The record still belongs to the template's entry, so a caller must not keep the pointer after
// ReleaseObject.
TVatRecord* TBookItemTemplateWnd::TemplateVatRecord() const
{
    return FTemplate ? FTemplate->BookItem->VatRecordObject : nullptr;
}

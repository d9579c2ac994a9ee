/*
 * Edits one lump-sum entry template: EwBookItemTemplateLogic::Read turns the template into a
 * struct of typed values for the controls, and ReadControls with Store takes them back. Customer
 * and VAT choices travel in the same struct but are shown and read through the base window's
 * helpers. FTemplate is the object being edited, set in ShowObject and dropped in ReleaseObject;
 * the methods that use it check it and its Item first.
 */
#include "EwBookItemTemplateWnd.h"

#include "EwBookItemTemplateLogic.h"
#include "LumpSumAmountEdits.h"

#include "EwBookItemTemplate.h"
#include "InputGuard.h"
#include "LedgerClassIds.h"
#include "NamedControls.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"
#include "VatRecord.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEwBookItemTemplateWnd::TEwBookItemTemplateWnd(UiServices& ui, PrintingServices& printing,
                                               SignaturePrompts& signature, QWidget* parent)
    : EntryTemplateWnd(ui, printing, signature,
                       {u"EwBookItemTemplateWnd"_s,
                        u"Szablon wpisu do ewidencji ryczałtu"_s,
                        kEwBookItemTemplateClass,
                        {640, 520}},
                       parent)
{
    QWidget* booking = FBookingPage;
    auto* bookingGrid = new QGridLayout(booking);
    AmountEdits = std::make_unique<LumpSumAmountEdits>(booking, *bookingGrid, 0, 0);
    // The amount edits fill grid rows 0 to kRows - 1, so the window's own rows start right after
    // them.
    int row = LumpSumAmountEdits::kRows;
    ERemarksAmount = NamedAmountEdit(booking, u"ERemarksAmount"_s);
    ERemarks = NamedEdit(booking, u"ERemarks"_s, 255);
    CBSkipFromBook =
        NewNamed<QCheckBox>(u"CBSkipFromBook"_s, u"Wpis niewidoczny w ewidencji"_s, booking);
    CBSkipFromHealth = NewNamed<QCheckBox>(u"CBSkipFromHealth"_s,
                                           u"Wyklucz z podstawy składki zdrowotnej"_s, booking);
    bookingGrid->addWidget(NamedLabel(booking, u"LRemarksAmount"_s, u"Kwota-uwagi:"_s), row, 0);
    bookingGrid->addWidget(ERemarksAmount, row++, 1);
    bookingGrid->addWidget(NamedLabel(booking, u"LRemarks"_s, u"Uwagi (tekst):"_s), row, 0);
    bookingGrid->addWidget(ERemarks, row++, 1, 1, 2);
    bookingGrid->addWidget(CBSkipFromBook, row++, 0, 1, 3);
    bookingGrid->addWidget(CBSkipFromHealth, row++, 0, 1, 3);
    bookingGrid->setColumnStretch(2, 1);
    // After the last row++ this is the first unused row; stretching it keeps the controls together
    // at the top.
    bookingGrid->setRowStretch(row, 1);

    VatQualificationFrame->OnChange = [this](VatChoiceFrame*) { VatQualificationChanged(); };
    VatItemsFrame->OnBeforeAdd = [this] { VatItemsChanged(); };
}

TEwBookItemTemplateWnd::~TEwBookItemTemplateWnd() = default;

void TEwBookItemTemplateWnd::ReleaseObject()
{
    // FTemplate points to the same object as Object and owns nothing, so it must not stay set
    // after the base has let go.
    EntryTemplateWnd::ReleaseObject();
    FTemplate = nullptr;
}

void TEwBookItemTemplateWnd::ShowObject(bool)
{
    // An object of another class, or none, gives null here; the controls then stay as they are and
    // WriteControls returns false.
    FTemplate = dynamic_cast<TEwBookItemTemplate*>(Object);
    if (!FTemplate || !FTemplate->Item)
        return;
    ShowTemplate([this] {
        const EwBookItemTemplateValues values = EwBookItemTemplateLogic::Read(*FTemplate);
        ETemplateName->setText(values.Name);
        AmountEdits->Show(values.Amounts);
        ERemarksAmount->setText(values.RemarksAmount);
        ERemarks->setText(values.Remarks);
        CBSkipFromBook->setChecked(values.SkipFromBook);
        CBSkipFromHealth->setChecked(values.SkipFromHealth);
        ShowChoices(values, FTemplate->Item->CustomerObject, FTemplate->Item->VatRecordObject);
    });
}

EwBookItemTemplateValues TEwBookItemTemplateWnd::ReadControls() const
{
    EwBookItemTemplateValues values;
    values.Name = ETemplateName->text();
    values.Amounts = AmountEdits->Texts();
    // The amount is taken through its input guard and not straight from the edit, so a text the
    // guard refuses does not get into the values.
    values.RemarksAmount = TakenText(GuardOf(*ERemarksAmount));
    values.Remarks = ERemarks->text();
    values.SkipFromBook = CBSkipFromBook->isChecked();
    values.SkipFromHealth = CBSkipFromHealth->isChecked();
    ReadChoices(values);
    return values;
}

bool TEwBookItemTemplateWnd::WriteControls(bool forSave)
{
    if (!FTemplate || !FTemplate->Item)
        return false;
    const EwBookItemTemplateValues values = ReadControls();
    return StoreThrough(values.UndefinedCustomer, [&] {
        // An empty name is reported and refused only when forSave is set; otherwise an unnamed
        // template is stored without a message.
        return EwBookItemTemplateLogic::Store(values, *FTemplate, forSave, Ui());
    });
}

void TEwBookItemTemplateWnd::FollowUpdateControlStates()
{
    // States shown follow the typing: a refused text leaves its last value.
    ShowChoiceStates(EwBookItemTemplateLogic::States(ReadControls()));
}

void TEwBookItemTemplateWnd::VatQualificationChanged()
{
    UpdateControlStates();
}

void TEwBookItemTemplateWnd::VatItemsChanged()
{
    // Runs before the VAT frame adds a line, so what was typed so far is applied first.
    ApplyControls(false);
}

TVatRecord* TEwBookItemTemplateWnd::TemplateVatRecord() const
{
    return FTemplate && FTemplate->Item ? FTemplate->Item->VatRecordObject : nullptr;
}

/*
 * Builds the modal editor of one lump-sum entry and carries values between its controls and
 * EwBookItemWndLogic. Edit sets Entry, loads the controls from the struct the logic returns and
 * runs the window; WriteEntry reads a new struct from the controls and hands it to the logic to
 * store. Customer and VAT data stay with their frames, which the logic calls back while storing.
 * The two check box handlers only refresh the control states, while a change in the VAT frame
 * stores the entry at once without validation.
 */
#include "EwBookItemWnd.h"

#include "CustomerFrame.h"
#include "LumpSumAmountEdits.h"
#include "PartnersListFrame.h"

#include "CodeLists.h"
#include "EwBookItem.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "TDateFrame.h"
#include "VatPickFrames.h"
#include "VatRecordFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

// The base is initialised before the FLogic member, so its constructor may keep a reference to the
// logic but must not use it yet.
TEwBookItemWnd::TEwBookItemWnd(BookWindowServices& services, UiServices& ui, TCalendarWnd& calendar,
                               QWidget* parent)
    : EntryWnd(FLogic, ui, parent), FLogic(services, ui)
{
    setObjectName(u"EwBookItemWnd"_s);
    setWindowTitle(u"Wpis do ewidencji ryczałtu"_s);
    auto* layout = new QVBoxLayout(this);

    GBBooking = NewNamed<QGroupBox>(u"GBBooking"_s, u"Dowód i księgowanie:"_s, this);
    auto* grid = new QGridLayout(GBBooking);
    MakeItemPosEdit(GBBooking);
    RevenueDateFrame = NewNamed<TTDateFrame>(u"RevenueDateFrame"_s, ui, calendar, GBBooking);
    RevenueDateFrame->SetClearVisible(true);
    BookingDateFrame = NewNamed<TTDateFrame>(u"BookingDateFrame"_s, ui, calendar, GBBooking);
    for (TTDateFrame* frame : {RevenueDateFrame, BookingDateFrame})
        frame->SetEditable(true);
    EDocumentSeqno = NamedEdit(GBBooking, u"EDocumentSeqno"_s, 128);
    EKsefNo = NamedEdit(GBBooking, u"EKsefNo"_s, 128);
    ERemarks = NamedEdit(GBBooking, u"ERemarks"_s, 255);
    CBSkipFromBook =
        NewNamed<QCheckBox>(u"CBSkipFromBook"_s, u"Wpis niewidoczny w ewidencji"_s, GBBooking);
    CBSkipFromHealth = NewNamed<QCheckBox>(u"CBSkipFromHealth"_s,
                                           u"Wyklucz z podstawy składki zdrowotnej"_s, GBBooking);
    CBSelectedPartnerOnly =
        NewNamed<QCheckBox>(u"CBSelectedPartnerOnly"_s, u"Dotyczy jednego wspólnika:"_s, GBBooking);
    PartnersFrame = NewNamed<TPartnersListFrame>(u"PartnersFrame"_s, GBBooking);

    int row = 0;
    // Captures row by reference and places the label in the current row without moving on. The
    // row++ of the widget added next does that, so each label call has to come before its widget.
    const auto label = [&](const QString& text, const QString& name, QWidget* buddy) {
        auto* shown = NewNamed<QLabel>(name, text, GBBooking);
        shown->setBuddy(buddy);
        grid->addWidget(shown, row, 0);
    };
    label(u"L.p."_s, u"LItemPos"_s, EItemPos);
    grid->addWidget(EItemPos, row++, 1);
    label(u"Data przychodu:"_s, u"LRevenueDate"_s, RevenueDateFrame);
    grid->addWidget(RevenueDateFrame, row++, 1);
    label(u"Data wpisu:"_s, u"LBookingDate"_s, BookingDateFrame);
    grid->addWidget(BookingDateFrame, row++, 1);
    label(u"Nr dowodu księgowego:"_s, u"LDocumentSeqno"_s, EDocumentSeqno);
    grid->addWidget(EDocumentSeqno, row++, 1);
    label(u"Nr KSeF:"_s, u"LKsefNo"_s, EKsefNo);
    grid->addWidget(EKsefNo, row++, 1);
    // The amount edits place themselves in the grid from the current row on, so row has to be
    // moved past them by hand.
    AmountEdits = std::make_unique<LumpSumAmountEdits>(GBBooking, *grid, row, 0);
    row += LumpSumAmountEdits::kRows;
    label(u"Uwagi (tekst):"_s, u"LRemarks"_s, ERemarks);
    grid->addWidget(ERemarks, row++, 1);
    grid->addWidget(CBSkipFromBook, row++, 0, 1, 2);
    grid->addWidget(CBSkipFromHealth, row++, 0, 1, 2);
    grid->addWidget(CBSelectedPartnerOnly, row++, 0, 1, 2);
    grid->addWidget(PartnersFrame, row++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    // These make the customer and VAT boxes that the right column takes below, and the VAT frame
    // whose OnChange is set, so they have to come before both.
    MakeCustomerBox();
    MakeVatBox(ui, calendar, u"VatRecordFrame"_s);

    GBTemplates = NewNamed<QGroupBox>(u"GBTemplates"_s, u"Akcje:"_s, this);
    auto* actionsLayout = new QHBoxLayout(GBTemplates);
    BSaveAsTemplate =
        NewNamed<QPushButton>(u"BSaveAsTemplate"_s, u"Zapisz jako szablon..."_s, GBTemplates);
    actionsLayout->addWidget(BSaveAsTemplate);
    actionsLayout->addStretch(1);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(GBBooking, 1);
    left->addWidget(GBTemplates);
    auto* right = new QVBoxLayout;
    right->addWidget(GBCustomer);
    right->addWidget(GBVat, 1);
    columns->addLayout(left, 5);
    columns->addLayout(right, 6);
    layout->addLayout(columns, 1);

    AddCloseButtons(*layout);
    resize(1100, 700);

    RevenueDateFrame->OnChange = [this](TTDateFrame*) { RevenueDateChanged(); };
    VatRecordFrame->OnChange = [this](TVatRecordFrame*) { StoreForVatFrame(); };
    ConnectShared();
    // Qt emits clicked for a user's click but not for setChecked, so filling the controls from an
    // entry does not reach these handlers.
    connect(CBSelectedPartnerOnly, &QCheckBox::clicked, this,
            &TEwBookItemWnd::CBSelectedPartnerOnlyClick);
    connect(CBSkipFromBook, &QCheckBox::clicked, this, &TEwBookItemWnd::CBSkipFromBookClick);
    connect(BSaveAsTemplate, &QPushButton::clicked, this, &TEwBookItemWnd::BSaveAsTemplateClick);
}

TEwBookItemWnd::~TEwBookItemWnd() = default;

bool TEwBookItemWnd::Edit(TEwBookItem& entry, QWidget* parent)
{
    // LoadControls does nothing without an entry, so the pointer is set first. The true asks the
    // logic to take the copy that a cancel restores.
    Entry = &entry;
    LoadControls(true);
    return RunModal(parent);
}

void TEwBookItemWnd::LoadControls(bool keepBackup)
{
    if (Entry)
        ShowEntry([&] { ShowValues(FLogic.LoadFromItem(*Entry, keepBackup)); });
}

void TEwBookItemWnd::ShowValues(const EwBookItemEditorValues& values)
{
    RevenueDateFrame->SetDate(values.RevenueDate);
    BookingDateFrame->SetDate(values.BookingDate);
    AmountEdits->Show(values.Amounts);
    CBSkipFromBook->setChecked(values.SkipFromBook);
    // Company is looked up through the entry the logic has loaded, so this works only after
    // LoadFromItem; it is null for an entry that belongs to no book.
    ShowShared(values, FLogic.Company(), Entry->CustomerObject, Entry->VatRecordObject);
    // Long texts show from their start, not scrolled to the cursor setText leaves at the end.
    for (QLineEdit* edit : {EDocumentSeqno, EKsefNo, ERemarks})
        edit->setCursorPosition(0);
}

EwBookItemEditorValues TEwBookItemWnd::ReadControls() const
{
    EwBookItemEditorValues values;
    // Fills the fields not set below, such as the document numbers, the remarks and the partner
    // choice.
    ReadShared(values);
    values.RevenueDate = RevenueDateFrame->TakenDate();
    values.BookingDate = BookingDateFrame->TakenDate();
    values.Amounts = AmountEdits->Texts();
    values.SkipFromBook = CBSkipFromBook->isChecked();
    return values;
}

bool TEwBookItemWnd::WriteEntry(bool validate)
{
    // The logic decides when these run: the customer writer is called only if the customer is not
    // marked undefined, and the VAT writer comes after it.
    EwBookItemFrameWriters frames;
    frames.StoreCustomer = [this] { CustomerFrame->SaveToObject(); };
    frames.StoreVatPart = [this](bool validating) { StoreVatPart(validating); };
    return FLogic.StoreToItem(ReadControls(), validate, frames);
}

void TEwBookItemWnd::FollowUpdateControlStates()
{
    // States shown follow the typing: a refused text leaves its last value.
    ShowSharedStates(FLogic.States(ReadControls()), bool(SaveAsTemplate));
}

void TEwBookItemWnd::RevenueDateChanged()
{
    // An entry hidden from the record keeps its VAT dates whatever the revenue date is, and
    // without a VAT record there are none to set.
    if (CBSkipFromBook->isChecked() || !VatRecordFrame->FRecord)
        return;
    // VAT dates follow the revenue date for sales only: moving it from 5 to 7 March sets them to 7
    // March, while under another qualification they stay as entered.
    if (IsSalesVatQualification(std::int32_t(VatRecordFrame->VatQualificationFrame->GetValue())))
        VatRecordFrame->SetDates(RevenueDateFrame->TakenDate());
}

void TEwBookItemWnd::StoreForVatFrame()
{
    // The entry may still be incomplete while it is being typed, so it is stored without
    // validation.
    StoreEntry(false);
}

void TEwBookItemWnd::CBSelectedPartnerOnlyClick()
{
    if (!FUpdating)
        UpdateControlStates();
}

void TEwBookItemWnd::CBSkipFromBookClick()
{
    if (!FUpdating)
        UpdateControlStates();
}

bool TEwBookItemWnd::WriteKsefNo(const QString& trimmed)
{
    // The number goes straight into the entry, apart from the other values; false tells that there
    // was no entry to take it.
    if (!Entry)
        return false;
    Entry->KsefNo.SetAsString(trimmed);
    return true;
}

void TEwBookItemWnd::BSaveAsTemplateClick()
{
    if (ReadOnly() || !Entry || !SaveAsTemplate)
        return;
    // The template is made from the entry and not from the controls, so the typed values have to
    // be stored first. Validation is left out, so an unfinished entry can serve as a template too.
    StoreEntry(false);
    SaveAsTemplate(*Entry, this);
}

/*
 * Turns a lump-sum entry into editor values and back, and holds the checks an entry has to pass.
 * LoadFromItem hands the entry to the base class, and Item, Book and Company then work from it.
 * StoreToItem writes the values, lets the customer and VAT frames write their parts and ends in
 * the base's Checked. RunChecks puts doubtful dates and missing document numbers to the user as
 * questions, then applies the shared customer and KSeF rules.
 */
#include "EwBookItemWndLogic.h"

#include "BookWindowServices.h"
#include "EntryEditorRules.h"

#include "EwBook.h"
#include "EwBookItem.h"
#include "TextTrim.h"
#include "UiServices.h"
#include "VatRecord.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Whether a set date falls outside the entry's month of the record's year.
bool OutsideMonth(TDateTime date, const TEwBookMonth* month, const TEwBook* book)
{
    // A zero date means none was entered and passes. Otherwise a differing month or year is
    // enough: for an entry in March 2024, 2 April 2024 is outside by its month and 5 March 2023 by
    // its year. A missing month or book drops its own comparison.
    if (date == 0)
        return false;
    const DateParts parts = DecodeDate(date);
    return (month && month->Month.GetValue() != parts.Month) ||
           (book && book->Year.GetValue() != parts.Year);
}

} // namespace

EwBookItemWndLogic::EwBookItemWndLogic(BookWindowServices& services, UiServices& ui)
    : EntryWndLogic(services, ui, u"Wpis do ewidencji ryczałtu"_s)
{}

EwBookItemWndLogic::~EwBookItemWndLogic() = default;

TEwBookItem* EwBookItemWndLogic::Item() const
{
    // The cast is unchecked: it holds because LoadFromItem passes the base a TEwBookItem. Null
    // stays null.
    return static_cast<TEwBookItem*>(Entry());
}

TEwBook* EwBookItemWndLogic::Book() const
{
    return Item() ? Item()->GetEwBook() : nullptr;
}

TCompany* EwBookItemWndLogic::Company() const
{
    const TEwBook* book = Book();
    return book ? book->Company : nullptr;
}

EwBookItemEditorValues EwBookItemWndLogic::LoadFromItem(TEwBookItem& item, bool takeCopy)
{
    const TEwBookMonth* month = item.GetEwBookMonth();
    // An entry without a month is treated like one whose month is not open.
    Load(item, !month || month->Status.GetValue() != TEwBookMonth::Open, takeCopy);

    EwBookItemEditorValues values;
    ReadShared(item, values);
    values.RevenueDate = item.RevenueDate.GetValue();
    values.BookingDate = item.BookingDate.GetValue();
    if (item.Amounts)
        values.Amounts = ReadLumpSumAmounts(*item.Amounts);
    values.SkipFromBook = item.SkipFromBook.GetValue();
    return values;
}

EwBookItemEditorStates EwBookItemWndLogic::States(const EwBookItemEditorValues& values) const
{
    const TEwBook* book = Book();
    EwBookItemEditorStates states = SharedStates(values, book && book->VatTaxable.GetValue());
    // Leaving an entry out of the health contribution base is offered only if the entry shows in
    // the record; StoreToItem keeps the same rule.
    states.SkipFromHealth = !values.SkipFromBook;
    return states;
}

bool EwBookItemWndLogic::StoreToItem(const EwBookItemEditorValues& values, bool validate,
                                     const EwBookItemFrameWriters& frames)
{
    // Item() is dereferenced right after this without a null check, so MayStore must refuse when
    // no entry is loaded.
    if (!MayStore(validate))
        return false;
    TEwBookItem& item = *Item();
    item.RevenueDate.SetValue(values.RevenueDate);
    item.BookingDate.SetValue(values.BookingDate);
    item.DocumentSeqNo.SetAsString(TrimmedText(values.DocumentSeqNo));
    item.KsefNo.SetAsString(TrimmedText(values.KsefNo));
    if (item.Amounts)
        StoreLumpSumAmounts(values.Amounts, *item.Amounts);
    item.Remarks.SetAsString(TrimmedText(values.Remarks));
    if (HasPartners() && !values.SkipFromBook) {
        item.SelectedPartnerOnly.SetValue(values.SelectedPartnerOnly);
        item.Partner.SetValue(values.Partner);
    } else {
        // A partner chosen earlier is wiped, so none stays behind on an entry that is hidden or
        // has no partners to choose from.
        item.SelectedPartnerOnly.SetValue(false);
        item.Partner.SetValue(0);
    }
    item.SkipFromBook.SetValue(values.SkipFromBook);
    // With both boxes ticked this stores false, so a hidden entry never carries the health
    // exclusion.
    item.SkipFromHealth.SetValue(!values.SkipFromBook && values.SkipFromHealth);
    item.UndefinedCustomer.SetValue(values.UndefinedCustomer);
    if (!values.UndefinedCustomer) {
        if (frames.StoreCustomer)
            frames.StoreCustomer();
    } else if (item.CustomerObject) {
        item.CustomerObject->ClearValues();
    }
    if (frames.StoreVatPart)
        frames.StoreVatPart(validate);
    // Comes last because it is given the customer object, which the frame or ClearValues has only
    // just brought up to date.
    return Checked(validate, item.CustomerObject, item.UndefinedCustomer.GetValue());
}

bool EwBookItemWndLogic::RunChecks()
{
    const TEwBookItem& item = *Item();
    const TEwBookMonth* month = item.GetEwBookMonth();
    const TEwBook* book = Book();
    // A date outside the month is only questioned; the user may keep it, and the checks then go
    // on.
    if (OutsideMonth(item.RevenueDate.GetValue(), month, book) &&
        !Ask(u"Data przychodu najwyraźniej nie mieści się w zakresie miesiąca, do którego należy "
             u"ten wpis. Na pewno kontynuować z taką datą?"_s))
        return false;
    if (OutsideMonth(item.BookingDate.GetValue(), month, book) &&
        !Ask(u"Data księgowania najwyraźniej nie mieści się w zakresie miesiąca, do którego "
             u"należy ten wpis. Na pewno kontynuować z taką datą?"_s))
        return false;

    const TVatRecord* record = item.VatRecordObject;
    // An entry without a VAT record counts as one left out of VAT accounting.
    const bool vatSkipped = !record || record->SkipVatAccounting.GetValue();
    const bool hasKsef = !item.KsefNo.GetValue().isEmpty();
    // Either number will do. With both empty, the question is skipped only for an entry that is
    // hidden and also left out of VAT; a hidden one that still counts for VAT is asked about.
    if (item.DocumentSeqNo.GetValue().isEmpty() && !hasKsef &&
        (!item.SkipFromBook.GetValue() || !vatSkipped) &&
        !Ask(u"Nie podano numeru kolejnego, ani numeru KSeF dowodu księgowego. Na pewno "
             u"kontynuować z niekompletnymi danymi?"_s))
        return false;
    if (!EntryEditorRules::CustomerAccepted(item.UndefinedCustomer.GetValue(), item.CustomerObject,
                                            FUi))
        return false;
    // The order matters: vatSkipped is true when record is null, so record is read only when it
    // exists.
    return vatSkipped ||
           EntryEditorRules::KsefKindAccepted(hasKsef, record->VatDocumentType.GetValue(), FUi);
}

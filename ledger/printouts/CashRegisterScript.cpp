/*
 * Prints the cash register as one table in landscape, a row per payment. Make sets up the output,
 * page, font and styles before GenerateContents filters the items and gathers all cell texts in
 * one flat list. FittedTableMarkup then cuts that list into rows by the number of kColumns, so
 * each row must add exactly as many texts as there are columns. CashRegister and the filter fields
 * must be set before Make.
 */
#include "CashRegisterScript.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "CashRegister.h"

#include "DateTime.h"

#include <QPrinter>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr const char* kCentred = R"( textalign="center")";
constexpr TextHold kWhole = TextHold::Whole;
constexpr TextHold kWords = TextHold::Words;
// The weights add up to 100. The order here must match the order in which GenerateContents adds a
// row's texts.
constexpr TableColumn kColumns[] = {{5, "center", "", u"L.p.", kWhole},
                                    {8, "center", "", u"Data wyst.", kWhole},
                                    {10, "center", "", u"Nr kolejny", kWhole},
                                    {22, "left", kCentred, u"Kontrahent", kWords},
                                    {9, "center", "", u"NIP", kWhole},
                                    {8, "center", "", u"Typ", kWords},
                                    {8, "right", kCentred, u"Należność", kWhole},
                                    {8, "center", "", u"Termin", kWhole},
                                    {8, "center", "", u"Data wpłaty", kWhole},
                                    {8, "right", kCentred, u"Zapłacono", kWhole},
                                    {6, "center", "", u"Zaksięgowano", kWords}};

} // namespace

void TCashRegisterScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.CashRegisterLayout());
}

void TCashRegisterScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    ApplyLayoutParams();
    SetMetrics();
    DefineStyles();
    GenerateHeader();
    GenerateContents();
    GenerateFooter();
}

// Defines the classes that GenerateContents names in its markup, h1 for the title and table for
// the register.
void TCashRegisterScript::DefineStyles()
{
    FStyles.append(HeadingStyle("h1", "1ln"));
    FStyles.append(R"(<class name="table" transparent="on" cellpadding-top="0.3ln" )"
                   R"(cellpadding-bottom="0.3ln" cellpadding-right="0.3ln"  border-top="0.1mm" )"
                   R"(border-right="0.1mm" />)"_ba);
    FStyles.append(
        R"(<class name="tcell" border-bottom="0.1mm" border-left="0.1mm" padding="0.15ln" />)"_ba);
}

void TCashRegisterScript::GenerateContents()
{
    FOutput->append(R"(<div class="h1">)" + StrForRender(FTitle) + "</div>");
    QStringList cells;
    // The captions go in first because FittedTableMarkup takes the first eleven texts as the
    // caption row.
    for (const TableColumn& column : kColumns)
        cells << QString::fromUtf16(column.Caption);
    const TCashRegisterItemsList* items = CashRegister->Items;
    int counter = 1;
    // A register without an item list still prints its title and the caption row.
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const TCashRegisterItem& item = *items->GetItem(i);
        // The item's type is tested as a bit against KindMask: type 2 with mask 1 gives 0 and is
        // skipped, mask 3 lets both kinds through, and mask 0 lets nothing through.
        if (!item.IsNotDeleted() || (std::int32_t(item.ItemType.GetValue()) & KindMask) == 0)
            continue;
        // The month is that of the issue date; payments are not filtered, so one made in a later
        // month is still listed with its invoice.
        if (SelectedMonthOnly && DecodeDate(item.IssueDate.GetValue()).Month != Month)
            continue;
        const std::uint32_t kind = item.ItemType.GetValue();
        const TCustomer* customer = item.Customer;
        // These seven texts are repeated on each payment row; with the row number before them and
        // three payment texts after them they fill the eleven columns.
        const QStringList itemCells = {PrintoutDate(item.IssueDate.GetValue()),
                                       item.SeqNo.GetValue(),
                                       customer ? customer->Name.GetValue() : QString(),
                                       customer ? customer->VatId.GetValue() : QString(),
                                       kind == 1   ? u"przychód"_s
                                       : kind == 2 ? u"koszt"_s
                                                   : QString(),
                                       PrintoutAmount(item.TotalNetAmount.GetValue()),
                                       PrintoutDate(item.PaymentMaturity.GetValue())};
        // Becomes true only for a payment that is not deleted, so an item whose payments are all
        // deleted is printed like one without payments.
        bool paid = false;
        for (int p = 0; item.Payments && p < item.Payments->GetCount(); ++p) {
            const TCashRegisterPayment& payment = *item.Payments->GetItem(p);
            if (!payment.IsNotDeleted())
                continue;
            paid = true;
            // The counter numbers rows, not invoices: an invoice with two payments takes 1 and 2,
            // and the next invoice starts at 3.
            cells << QString::number(counter++) << itemCells
                  << PrintoutDate(payment.PaymentDate.GetValue())
                  << PrintoutAmount(payment.Amount.GetValue())
                  << (payment.Booked.GetValue() && payment.BookItemId.GetValue() != 0 ? u"TAK"_s
                                                                                      : u"NIE"_s);
        }
        // The row of an unpaid item keeps an empty payment date, so that the later texts stay in
        // their columns.
        if (!paid)
            cells << QString::number(counter++) << itemCells << QString()
                  << PrintoutAmount(Currency()) << u"NIE"_s;
    }
    FOutput->append(FittedTableMarkup(R"(<table class="table")", R"(<trow fontbold="on">)",
                                      kColumns, cells, 0.15));
}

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
constexpr TableColumn kColumns[] = {{"5%", "center", "", u"L.p."},
                                    {"8%", "center", "", u"Data wyst."},
                                    {"10%", "center", "", u"Nr kolejny"},
                                    {"22%", "left", kCentred, u"Kontrahent"},
                                    {"9%", "center", "", u"NIP"},
                                    {"8%", "center", "", u"Typ"},
                                    {"8%", "right", kCentred, u"Należność"},
                                    {"8%", "center", "", u"Termin"},
                                    {"8%", "center", "", u"Data wpłaty"},
                                    {"8%", "right", kCentred, u"Zapłacono"},
                                    {"6%", "center", "", u"Zaksięgowano"}};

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
    QByteArray head = R"(<table class="table" ><columns>)";
    head += ColumnsMarkup(kColumns);
    head += R"(</columns><trow fontbold="on">)";
    for (const TableColumn& column : kColumns)
        head += CaptionCellMarkup(column, StrForRender(QString::fromUtf16(column.Caption)));
    head += "</trow>";
    FOutput->append(head);

    const TCashRegisterItemsList* items = CashRegister->Items;
    int counter = 1;
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const TCashRegisterItem& item = *items->GetItem(i);
        if (!item.IsNotDeleted() || (std::int32_t(item.ItemType.GetValue()) & KindMask) == 0)
            continue;
        if (SelectedMonthOnly && DecodeDate(item.IssueDate.GetValue()).Month != Month)
            continue;
        const std::uint32_t kind = item.ItemType.GetValue();
        const TCustomer* customer = item.Customer;
        const QByteArray itemCells =
            CellMarkup(PrintoutDate(item.IssueDate.GetValue()).toUtf8()) +
            CellMarkup(StrForRender(item.SeqNo.GetValue())) +
            CellMarkup(StrForRender(customer ? customer->Name.GetValue() : QString())) +
            CellMarkup(StrForRender(customer ? customer->VatId.GetValue() : QString())) +
            CellMarkup(StrForRender(kind == 1   ? u"przychód"_s
                                    : kind == 2 ? u"koszt"_s
                                                : QString())) +
            CellMarkup(PrintoutAmount(item.TotalNetAmount.GetValue()).toUtf8()) +
            CellMarkup(PrintoutDate(item.PaymentMaturity.GetValue()).toUtf8());
        bool paid = false;
        for (int p = 0; item.Payments && p < item.Payments->GetCount(); ++p) {
            const TCashRegisterPayment& payment = *item.Payments->GetItem(p);
            if (!payment.IsNotDeleted())
                continue;
            paid = true;
            FOutput->append("<trow>" + CellMarkup(QByteArray::number(counter++)) + itemCells +
                            CellMarkup(PrintoutDate(payment.PaymentDate.GetValue()).toUtf8()) +
                            CellMarkup(PrintoutAmount(payment.Amount.GetValue()).toUtf8()) +
                            CellMarkup(StrForRender(payment.Booked.GetValue() &&
                                                            payment.BookItemId.GetValue() != 0
                                                        ? u"TAK"_s
                                                        : u"NIE"_s)) +
                            "</trow>");
        }
        if (!paid)
            FOutput->append("<trow>" + CellMarkup(QByteArray::number(counter++)) + itemCells +
                            "<tcell/>" + CellMarkup(PrintoutAmount(Currency()).toUtf8()) +
                            CellMarkup(StrForRender(u"NIE"_s)) + "</trow>");
    }
    FOutput->append("</table>"_ba);
}

#include "EquipmentRecordScript.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "EquipmentRecord.h"

#include <QPrinter>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr TableColumn kColumns[] = {
    {"5%", "center", "", u"L.p."},
    {"10%", "center", "", u"Data nabycia"},
    {"15%", "center", "", u"Dowód nabycia"},
    {"20%", "left", R"( textalign="center")", u"Nazwa"},
    {"10%", "right", R"( textalign="center")", u"Cena nabycia"},
    {"5%", "center", "", u"Poz. w PKPiR"},
    {"10%", "center", "", u"Data likwidacji"},
    {"15%", "left", R"( textalign="center")", u"Przyczyna likwidacji"}};

} // namespace

void TEquipmentRecordScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.EquipmentLayout());
}

void TEquipmentRecordScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    SetMetrics();
    ApplyLayoutParams();
    const TMySettings& settings = Settings();
    FTitle = u"Ewidencja wyposażenia dla "_s + settings.CompanyDescriptiveName() + u" NIP "_s +
             settings.CompanyVatid;
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TEquipmentRecordScript::GenerateBody()
{
    FOutput->append(R"(<p fontbold="on">)" + StrForRenderW(FTitle) + "</p>");
    QByteArray head =
        R"(<table transparent="on" width="100%" border-left="0.1mm" border-top="0.1mm" )"
        R"(cellborder-right="0.1mm" cellborder-bottom="0.1mm" cellpadding="0.15ln"><columns>)";
    head += ColumnsMarkup(kColumns);
    head += R"(</columns><trow fontbold="on">)";
    for (const TableColumn& column : kColumns)
        head += CaptionCellMarkup(column, StrForRenderW(QString::fromUtf16(column.Caption)));
    head += "</trow>";
    FOutput->append(head);

    const TEquipmentRecordItemsList* items = FEquipmentRecord->Items;
    const QByteArray notApplicable = StrForRenderW(u"n/d"_s);
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const TEquipmentRecordItem& item = *items->GetItem(i);
        const bool liquidated = item.Liquidated.GetValue();
        FOutput->append("<trow>" + CellMarkup(QByteArray::number(i + 1)) +
                        CellMarkup(PrintoutDate(item.AcquisitionDate.GetValue()).toUtf8()) +
                        CellMarkup(StrForRenderW(item.DocumentSeqNo.GetValue())) +
                        CellMarkup(StrForRenderW(item.Name.GetValue())) +
                        CellMarkup(PrintoutAmount(item.Price.GetValue()).toUtf8()) +
                        CellMarkup(QByteArray::number(item.BookItemPos.GetValue())) +
                        CellMarkup(liquidated
                                       ? PrintoutDate(item.LiquidationDate.GetValue()).toUtf8()
                                       : notApplicable) +
                        CellMarkup(liquidated ? StrForRenderW(item.LiquidationReason.GetValue())
                                              : notApplicable) +
                        "</trow>");
    }
    FOutput->append("</table>"_ba);
}

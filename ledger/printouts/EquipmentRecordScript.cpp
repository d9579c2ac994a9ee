/*
 * Prints the equipment record as a single landscape table with a bold title above it. Make turns
 * the page, loads metrics and layout and composes the title from the company settings, and
 * GenerateBody then builds the table. Captions and item values go into one flat list of cells,
 * which FittedTableMarkup receives together with the column definitions.
 */
#include "EquipmentRecordScript.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "EquipmentRecord.h"

#include <QPrinter>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr const char* kCentred = R"( textalign="center")";
constexpr TextHold kWhole = TextHold::Whole;
constexpr TextHold kWords = TextHold::Words;
// GenerateBody adds its values in exactly this order, eight per item; adding or moving a column
// means changing both places.
constexpr TableColumn kColumns[] = {{5, "center", "", u"L.p.", kWhole},
                                    {10, "center", "", u"Data nabycia", kWhole},
                                    {15, "center", "", u"Dowód nabycia", kWhole},
                                    {20, "left", kCentred, u"Nazwa", kWords},
                                    {10, "right", kCentred, u"Cena nabycia", kWhole},
                                    {5, "center", "", u"Poz. w PKPiR", kWhole},
                                    {10, "center", "", u"Data likwidacji", kWhole},
                                    {15, "left", kCentred, u"Przyczyna likwidacji", kWords}};

} // namespace

void TEquipmentRecordScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.EquipmentLayout());
}

void TEquipmentRecordScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    // Orientation is set ahead of SetMetrics, so a page measure read there already sees the
    // landscape page.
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
    // The list has no row marks; position alone assigns a cell to its column. Captions take
    // indexes 0 to 7, the first item 8 to 15, so its price sits at 12.
    QStringList cells;
    for (const TableColumn& column : kColumns)
        cells << QString::fromUtf16(column.Caption);
    const TEquipmentRecordItemsList* items = FEquipmentRecord->Items;
    // A null list ends the loop at once and leaves a table of captions only. The printed number is
    // the place in the list, not a stored value.
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const TEquipmentRecordItem& item = *items->GetItem(i);
        // The flag alone decides both liquidation columns: when it is off they show "n/d" even if
        // a date or reason is stored.
        const bool liquidated = item.Liquidated.GetValue();
        cells << QString::number(i + 1) << PrintoutDate(item.AcquisitionDate.GetValue())
              << item.DocumentSeqNo.GetValue() << item.Name.GetValue()
              << PrintoutAmount(item.Price.GetValue())
              << QString::number(item.BookItemPos.GetValue())
              << (liquidated ? PrintoutDate(item.LiquidationDate.GetValue()) : u"n/d"_s)
              << (liquidated ? item.LiquidationReason.GetValue() : u"n/d"_s);
    }
    // The final 0.15 repeats the cell padding given in the tag, so the two should change together.
    FOutput->append(FittedTableMarkup(
        R"(<table transparent="on" width="100%" border-left="0.1mm" border-top="0.1mm" )"
        R"(cellborder-right="0.1mm" cellborder-bottom="0.1mm" cellpadding="0.15ln")",
        R"(<trow fontbold="on">)", kColumns, cells, 0.15));
}

#include "DesignedDocumentScript.h"

#include "DateTimeFormat.h"
#include "DateUtils.h"
#include "LanguageTexts.h"
#include "NumberUtils.h"
#include "TableColumnFit.h"

TDesignedDocumentScript::TDesignedDocumentScript()
    : FLayoutParams(std::make_unique<TPageLayoutParams>())
{}

TDesignedDocumentScript::~TDesignedDocumentScript() = default;

void TDesignedDocumentScript::ApplyLayoutParams()
{
    FMarginTop = std::uint32_t(FLayoutParams->MarginTop());
    FMarginLeft = std::uint32_t(FLayoutParams->MarginLeft());
    FMarginBottom = std::uint32_t(FLayoutParams->MarginBottom());
    FMarginRight = std::uint32_t(FLayoutParams->MarginRight());
    FFontName = FLayoutParams->FontName();
    FBaseFontSize = std::uint32_t(FLayoutParams->FontSize());
}

void TDesignedDocumentScript::BeginDocument(TScriptLines& output)
{
    output.clear();
    FOutput = &output;
}

QByteArray TDesignedDocumentScript::HeadingStyle(const char* name, const char* marginBottom) const
{
    return R"(<class name=")" + QByteArray(name) + R"(" fontsize=")" +
           QByteArray::number(FBigFontSize) + R"(pt" fontbold="on" margin-bottom=")" +
           QByteArray(marginBottom) + R"(" />)";
}

std::int32_t TDesignedDocumentScript::AcceptPageBreak(PAGEBREAKPARAMS*)
{
    return 1;
}

QString PrintoutAmount(Currency value)
{
    // A locale may group thousands with a plain space, where the renderer would break a line.
    return UnbreakableText(CurrencyToText(value, 2, true, false));
}

QString PrintoutDate(TDateTime date)
{
    return DateToText(date, false);
}

QString SystemShortDate(TDateTime date)
{
    return date == 0 ? QString() : DateToStr(date, FormatSettingsFromLocale());
}

QString PrintoutMonthName(int month)
{
    return CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", month - 1);
}

QByteArray ColumnsMarkup(std::span<const TableColumn> columns)
{
    QByteArray markup;
    for (const TableColumn& column : columns)
        markup += R"(<col width=")" + QByteArray(column.Width) + R"(" textalign=")" +
                  QByteArray(column.Align) + R"(" />)";
    return markup;
}

QByteArray CaptionCellMarkup(const TableColumn& column, const QByteArray& caption)
{
    return "<tcell" + QByteArray(column.CaptionAttributes) + ">" + caption + "</tcell>";
}

QByteArray CellMarkup(const QByteArray& content)
{
    return "<tcell>" + content + "</tcell>";
}

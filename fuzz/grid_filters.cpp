// The <filters> state of the result grid's header filters, as list windows keep it in their
// settings: any text restores what fits the grid's columns and changes nothing else, and the
// state it leaves writes a text that restores the same state in another grid.
#include "GridFilterBinding.h"
#include "ListMultifilterPickerWnd.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "SelectResultGrid.h"

#include <QApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A contractor list: key, name, amount, date, flag, note, count, each column a kind of filter.
std::unique_ptr<TSelectQuery> Contractors()
{
    auto query = std::make_unique<TSelectQuery>();
    TSelectResult& result = query->Result();
    const struct
    {
        std::uint32_t Id, Type;
        QString Caption;
    } columns[] = {{1, 2, u"Id"_s},      {2, 6, u"Nazwa"_s},  {3, 5, u"Kwota"_s}, {4, 8, u"Data"_s},
                   {5, 1, u"Aktywny"_s}, {6, 10, u"Uwagi"_s}, {7, 2, u"Ile"_s}};
    for (std::size_t c = 0; c < std::size(columns); ++c)
        result.InsertColumn(int(c), columns[c].Id, columns[c].Type, columns[c].Caption);
    const QStringList rows[] = {
        {u"1"_s, u"Żabka"_s, u"1234.5"_s, u"2024-03-01"_s, u"1"_s, u"a\r\nb"_s, u"10"_s},
        {u"2"_s, u"<b>&\"x"_s, u"0.1"_s, u"0000-00-00"_s, u"0"_s, u"x"_s, u"9"_s},
        {u"3"_s, u"Alfa"_s, u"-20"_s, u"2023-12-31"_s, u"1"_s, u""_s, u"100"_s},
        {u"4"_s, u"Alfa"_s, u"0"_s, u"2024-01-01"_s, u"0"_s, u"v01"_s, u"9"_s}};
    for (const QStringList& row : rows) {
        TSelectRecord* record = result.AddRecord();
        for (const QString& value : row)
            record->AddField(value);
    }
    return query;
}

struct Grid
{
    Grid(UiServices& ui, TSelectQuery& query, TListMultifilterPickerWnd& picker) : Of(ui)
    {
        Of.Query = &query;
        Of.KeyColumnId = 1;
        Of.HeaderFiltersEnabled = true;
        Of.CreateHeaderFilter = [&picker, &ui] { return MakeHeaderFilter(picker, ui); };
        Of.LoadResult();
    }
    SelectResultGrid Of;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ScriptedUi ui;
    static const auto query = Contractors();
    static TListMultifilterPickerWnd picker;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));

    Grid first(ui, *query, picker);
    first.Of.SetFiltersText(text);
    const QByteArray state = first.Of.GetFiltersText();
    Grid second(ui, *query, picker);
    second.Of.SetFiltersText(state);
    if (second.Of.GetFiltersText() != state || second.Of.RowCount() != first.Of.RowCount())
        std::abort();
    return 0;
}

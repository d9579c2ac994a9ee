#include "CsvExchangeRun.h"

#include "CsvExchangeUtility.h"
#include "CsvFile.h"
#include "DatabaseClient.h"
#include "EditSessions.h"
#include "ExportOptions.h"
#include "ListTexts.h"
#include "MessageBoxes.h"
#include "UiServices.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace Dataexchange;

namespace {

const auto kCorrectColumnsPrompt =
    u"Import wymaga kolumn, które nie są zaznaczone. Czy zaznaczyć je i sprawdzić wybór?"_s;
const auto kImportPrompt =
    u"Import może zmienić lub usunąć zapisane dane. Czy na pewno zaimportować plik?"_s;

constexpr unsigned kErrorBox = MessageFlags::kOk | MessageFlags::kIconError;
constexpr unsigned kWarningQuestion = MessageFlags::kYesNo | MessageFlags::kIconWarning;

} // namespace

CsvExchangeRun::CsvExchangeRun(TCsvExchangeUtility& utility, UiServices& ui)
    : FUtility(utility), FUi(ui)
{}

void CsvExchangeRun::ReadFormat()
{
    switch (FUtility.FieldSeparator) {
    case ',':
        FieldSeparator = Separator::Comma;
        break;
    case ';':
        FieldSeparator = Separator::Semicolon;
        break;
    case '\t':
        FieldSeparator = Separator::Tab;
        break;
    default:
        FieldSeparator = Separator::Other;
        OtherSeparator = QString(QChar(char16_t(uchar(FUtility.FieldSeparator))));
    }
    DecimalPoint = FUtility.DecimalSeparator == '.';
    Charset = FUtility.Charset;
    HeadingRow = FUtility.IncludeHeaders;
    FlattenMultiLineText = FUtility.FlattenMultiLineText;
}

TCsvExchangeItem* CsvExchangeRun::Item() const
{
    return FUtility.GetItem(FItemIndex);
}

bool CsvExchangeRun::CanChooseDirection() const
{
    const TCsvExchangeItem* item = Item();
    return !item || (item->CanImport && item->CanExport);
}

void CsvExchangeRun::ChooseItem(int index)
{
    FItemIndex = index;
    Columns.clear();
    const TCsvExchangeItem* item = Item();
    if (!item)
        return;
    if (item->CanImport && !item->CanExport)
        OperationType = Direction::Import;
    else if (item->CanExport && !item->CanImport)
        OperationType = Direction::Export;
    for (int i = 0; i < item->PossibleColumns.Count(); ++i) {
        const std::uint32_t id = item->PossibleColumns.Get(i);
        Columns.push_back({id, item->IsColumnSelected(id)});
    }
}

bool CsvExchangeRun::SwapColumns(int row, int other)
{
    const auto count = int(Columns.size());
    if (row < 0 || other < 0 || row >= count || other >= count)
        return false;
    std::swap(Columns[std::size_t(row)], Columns[std::size_t(other)]);
    return true;
}

void CsvExchangeRun::Error(const QString& text, Focus focus)
{
    ErrorFocus = focus;
    FUi.MessageBox(text, kErrorBox);
}

void CsvExchangeRun::WriteFormat()
{
    static constexpr char kSeparators[] = {',', ';', '\t'};
    FUtility.FieldSeparator = FieldSeparator == Separator::Other
                                  ? OtherFieldSeparator(OtherSeparator)
                                  : kSeparators[int(FieldSeparator)];
    FUtility.DecimalSeparator = DecimalPoint ? '.' : ',';
    FUtility.DateFormat = DateFormat;
    FUtility.Charset = Charset;
    FUtility.IncludeHeaders = HeadingRow;
    FUtility.FlattenMultiLineText = FlattenMultiLineText;
    FUtility.ImportMode = ImportModeIndex < 0 ? 0 : std::uint32_t(ImportModeIndex + 1);
}

CsvExchangeRun::Outcome CsvExchangeRun::Execute()
{
    const WaitCursor wait(FUi);
    ErrorFocus = Focus::None;
    FileName = FileName.trimmed();
    if (std::none_of(Columns.begin(), Columns.end(), [](const Column& c) { return c.Checked; })) {
        Error(ListText(u"CSVWND", u"ErrorNoColumn", u"Nie zaznaczono żadnej kolumny."_s),
              Focus::Columns);
        return Outcome::InputError;
    }
    if (FieldSeparator == Separator::Other && OtherSeparator.isEmpty()) {
        Error(ListText(u"CSVWND", u"ErrorNoSeparator", u"Nie podano separatora pól."_s),
              Focus::OtherSeparator);
        return Outcome::InputError;
    }
    if (FileName.isEmpty()) {
        Error(ListText(u"CSVWND", u"ErrorNoFile", u"Nie podano nazwy pliku."_s), Focus::File);
        return Outcome::InputError;
    }
    if (OperationType == Direction::Import && ImportModeIndex < 0) {
        Error(ListText(u"CSVWND", u"ErrorNoImportMode", u"Nie wybrano metody importu."_s),
              Focus::ImportMode);
        return Outcome::InputError;
    }
    TCsvExchangeItem* item = Item();
    if (!item)
        return Outcome::Stopped;
    WriteFormat();
    item->ClearSelectedColumns();
    for (const Column& column : Columns)
        if (column.Checked)
            item->SelectColumn(column.Id);
    switch (OperationType) {
    case Direction::Export:
        return Export(*item);
    case Direction::Import:
        return Import(*item);
    default:
        return Outcome::Stopped;
    }
}

CsvExchangeRun::Outcome CsvExchangeRun::Export(TCsvExchangeItem& item)
{
    QByteArrayList lines;
    item.Export(lines);
    SaveCsvLines(FileName, lines);
    if (ShowFile)
        FUi.ShellOpen(FileName);
    FileSavedMsg(FUi, FileName);
    return Outcome::Done;
}

CsvExchangeRun::Outcome CsvExchangeRun::Import(TCsvExchangeItem& item)
{
    TDatabaseClient& client = GetDatabaseClient();
    client.Request().Clear();
    client.Request().Add("action", u"16"_s);
    client.Request().Add("objecttype", QString::number(item.ObjectType));
    const QString reply = QString::fromUtf8(client.ExecuteText()).trimmed();
    if (reply.compare(u"OK"_s, Qt::CaseInsensitive) != 0) {
        const QStringList required = reply.split(u';', Qt::SkipEmptyParts);
        bool corrected = false;
        for (const QString& text : required) {
            if (item.IsColumnSelected(text.toUInt()))
                continue;
            if (FUi.MessageBox(ListText(u"CSVWND", u"CorrectColumnsPrompt", kCorrectColumnsPrompt),
                               kWarningQuestion) != kIdYes)
                return Outcome::Stopped;
            corrected = true;
            break;
        }
        for (Column& column : Columns)
            if (required.contains(QString::number(column.Id)))
                column.Checked = true;
        if (corrected)
            return Outcome::ColumnsCorrected;
    }
    if (FUi.MessageBox(ListText(u"CSVWND", u"ImportPrompt", kImportPrompt), kWarningQuestion) !=
        kIdYes)
        return Outcome::Stopped;
    QByteArrayList lines;
    try {
        lines = LoadCsvLines(FileName);
    } catch (const Exception& e) {
        FUi.MessageBox(ListText(u"CSVWND", u"ErrorCantLoadSource",
                                u"Nie można wczytać pliku źródłowego.\n%s"_s, {e.Message()}),
                       kErrorBox);
        return Outcome::Stopped;
    }
    // One session: the import is durable whole or not at all, and the lists hear of it.
    int count = 0;
    {
        const auto session = BeginEditSession();
        count = item.Import(lines);
        session->Commit();
    }
    FUi.MessageBox(ListText(u"CSVWND", u"ImportSuccessful", u"Zaimportowano rekordów: %s."_s,
                            {QString::number(count)}),
                   MessageFlags::kOk | MessageFlags::kIconInformation);
    if (OnImported)
        OnImported();
    return Outcome::Done;
}

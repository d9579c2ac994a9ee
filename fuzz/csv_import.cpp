// The CSV import of contractors through the ledger's request handler into a small company that
// already holds some: records split into fields, converted and checked, then stored in each of
// the four modes. The input: a line of column ids ("202;203;204"), a line of options (the mode
// 1-4, the field separator, the decimal separator, "h" when the first record is a header), a
// line with the date format, then the CSV text (records end at CR LF). Every import is one
// reply the client reads, and the store still saves whole.
#include "DatabaseClientConst.h"
#include "LedgerCompany.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Databaseclientconst;

namespace {

// The next line of text from at on (without its LF); at moves past it.
QByteArray NextLine(const QByteArray& text, qsizetype& at)
{
    qsizetype end = text.indexOf('\n', at);
    if (end < 0)
        end = text.size();
    const QByteArray line = text.mid(at, end - at);
    at = end + 1;
    return line;
}

QString Option(const QByteArray& options, qsizetype index)
{
    return index < options.size() ? QString::fromLatin1(options.mid(index, 1)) : QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LedgerCompany company;
    company.Reset();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype at = 0;
    const QByteArray columns = NextLine(bytes, at);
    const QByteArray options = NextLine(bytes, at);
    const QByteArray dateFormat = NextLine(bytes, at);
    const QByteArray csv = at < bytes.size() ? bytes.mid(at) : QByteArray();

    TRequest request;
    request.Add(kAction, QString::number(daImportCsv));
    request.Add(kObjectType, QStringLiteral("16"));
    request.Add(kColumns, QString::fromUtf8(columns));
    request.Add(kCsvData, QString::fromUtf8(csv));
    request.Add(kCsvImportMode, Option(options, 0));
    request.Add(kCsvFieldSeparator, Option(options, 1));
    request.Add(kCsvDecimalSeparator, Option(options, 2));
    if (options.size() > 3 && options[3] == 'h')
        request.Add(kCsvIncludesHeaders, QStringLiteral("1"));
    request.Add(kCsvDateFormat, QString::fromUtf8(dateFormat));

    TMemoryStream reply;
    company.Handler.HandleRequest(request, reply);
    try {
        company.Client.ReadReply(reply.Bytes());
    } catch (const EDatabaseError&) {
    } catch (const EInvalidResponse&) {
        std::abort(); // the handler's own reply is always well formed
    }
    if (!company.SavesWhole())
        std::abort();
    return 0;
}

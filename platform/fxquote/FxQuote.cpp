// fxquote.so: the exchange-rate library. Tables of the central bank's average rates, filled
// over HTTPS from the address of one published table file.
#include "Codepage.h"
#include "EntryGuard.h"
#include "Export.h"
#include "FxQuoteApi.h"
#include "HttpsTransport.h"
#include "NbpTable.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A table file is a few kilobytes; anything far larger is not one.
constexpr qsizetype kMaxTableFile = 4 << 20;

// The one state shared by the entry points. Lock guards both Tables and LastError and is held for
// each access to them; the download in CER_UpdateTableFromURL is the one long step that runs
// without it.
struct Library
{
    std::mutex Lock;
    // A table's index is its position here, so deleting one renumbers those behind it. Each table
    // sits on the heap, so growing the vector moves pointers, not tables.
    std::vector<std::unique_ptr<NbpTable>> Tables;
    // Written only when an update fails. A later success leaves the old text in place, so it is
    // meaningful only right after a false result.
    QString LastError;
};

// Built on the first call; the language makes that construction happen once even when several
// threads arrive together.
Library& Lib()
{
    static Library library;
    return library;
}

// The caller must hold lib.Lock and stop using the pointer before letting go of it, since another
// thread may then delete the table. An index past the end gives nullptr.
NbpTable* TableAt(Library& lib, std::uint32_t index)
{
    return index < lib.Tables.size() ? lib.Tables[index].get() : nullptr;
}

// Same locking rule as TableAt. The pointer also dies when its table is refilled or cleared,
// because both replace the Rates vector.
const NbpRate* RateAt(Library& lib, std::uint32_t table, std::uint32_t currency)
{
    const NbpTable* t = TableAt(lib, table);
    return t && currency < t->Rates.size() ? &t->Rates[currency] : nullptr;
}

// Writes at most size - 1 bytes and then the zero. Windows-1250 takes one byte per character, so a
// cut cannot split one: with size 8, "002/A/NBP/2003" becomes "002/A/N".
void CopyOut(const QString& text, char* buffer, std::uint32_t size)
{
    if (!buffer || size == 0)
        return;
    const QByteArray bytes = UnicodeToCp1250(text);
    const std::size_t length = std::min<std::size_t>(std::size_t(bytes.size()), size - 1);
    std::memcpy(buffer, bytes.constData(), length);
    buffer[length] = '\0';
}

// A null argument turns into an empty text here, which keeps strlen away from null.
QString TextArg(const char* text)
{
    return text ? Cp1250ToUnicode(QByteArrayView(text, qsizetype(std::strlen(text)))) : QString();
}

// Shared search of the three CER_Find functions; field picks the text to compare. Gives the index
// within the table, or -1 when nothing matches.
template <typename Field> std::int32_t Find(std::uint32_t tableIndex, const char* text, Field field)
{
    return GuardedEntry<std::int32_t>(-1, [&]() -> std::int32_t {
        Library& lib = Lib();
        const std::lock_guard lock(lib.Lock);
        const NbpTable* table = TableAt(lib, tableIndex);
        const QString wanted = TextArg(text).trimmed();
        // Names and countries are optional in a table file, so a blank text would match the first
        // rate that lacks one.
        if (!table || wanted.isEmpty())
            return -1;
        // File order decides between duplicates: the first match wins.
        for (std::size_t i = 0; i < table->Rates.size(); ++i)
            if (field(table->Rates[i]).compare(wanted, Qt::CaseInsensitive) == 0)
                return std::int32_t(i);
        return -1;
    });
}

// The library has its own transport settings: a host that trusts a CA of its own names the
// bundle the OpenSSL way. Its callers update one table at a time.
void TakeCaBundleFromEnvironment()
{
    GetNetSettings().CaBundle = QString::fromLocal8Bit(qgetenv("SSL_CERT_FILE"));
}

// Fetches and parses without touching Library, so it needs no lock. Transport, status and format
// failures all leave as exceptions.
NbpTable Download(const QString& url)
{
    TakeCaBundleFromEnvironment();
    HttpRequest request;
    request.Url = url;
    QByteArray body;
    const HttpReplyHead head =
        PerformHttps(request, [&body](const HttpReplyHead&, const char* data, qsizetype size) {
            // Checked before appending, so body never grows past the limit, whatever length the
            // server announced.
            if (body.size() + size > kMaxTableFile)
                return false;
            body.append(data, size);
            return true;
        });
    // The last two texts go in with a single arg call, so a percent sequence inside the status
    // text is not taken for the place of the URL.
    if (head.StatusCode != 200)
        throw ENetError(u"HTTP %1 %2 (%3)"_s.arg(head.StatusCode).arg(head.StatusText, url));
    return ParseNbpTable(body);
}

} // namespace

extern "C" {

// The new table is empty until an update fills it. Its index is the last position: 0 for the first
// table, 1 for the next.
LG_EXPORT std::uint32_t CER_CreateTable() noexcept
{
    return GuardedEntry<std::uint32_t>(0, [] {
        Library& lib = Lib();
        const std::lock_guard lock(lib.Lock);
        lib.Tables.push_back(std::make_unique<NbpTable>());
        return std::uint32_t(lib.Tables.size() - 1);
    });
}

LG_EXPORT std::uint32_t CER_GetTableCount() noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    return std::uint32_t(lib.Tables.size());
}

// Later tables move down by one: after deleting 0, the former table 1 answers to 0. Callers must
// renumber the indices they hold.
LG_EXPORT bool CER_DeleteTable(std::uint32_t uTableIndex) noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    if (uTableIndex >= lib.Tables.size())
        return false;
    lib.Tables.erase(lib.Tables.begin() + std::ptrdiff_t(uTableIndex));
    return true;
}

LG_EXPORT void CER_DeleteAllTables() noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    lib.Tables.clear();
}

// Works in three steps: check the index under the lock, download into a local table, then lock
// again and store. The stored table is replaced only after a complete parse, so a failed update
// keeps the old rates.
LG_EXPORT bool CER_UpdateTableFromURL(std::uint32_t uTableIndex, const char* lpURL) noexcept
{
    return GuardedEntry<bool>(false, [&] {
        {
            // This scope ends the first lock before the download starts, and an unknown index is
            // refused without any network traffic.
            Library& lib = Lib();
            const std::lock_guard lock(lib.Lock);
            if (!TableAt(lib, uTableIndex)) {
                lib.LastError = u"Nie ma tabeli o numerze %1."_s.arg(uTableIndex);
                return false;
            }
        }
        // The download runs unlocked: the other entry points stay available meanwhile.
        NbpTable fetched;
        // Kept in a local because LastError may be written only under the lock, which is not held
        // here.
        QString error;
        try {
            fetched = Download(TextArg(lpURL));
        } catch (const Exception& e) {
            error = e.Message();
        }
        Library& lib = Lib();
        const std::lock_guard lock(lib.Lock);
        // Looked up afresh: the table found before the download may have been deleted in the
        // meantime.
        NbpTable* table = TableAt(lib, uTableIndex);
        if (!error.isEmpty() || !table) {
            lib.LastError = error.isEmpty() ? u"Tabela została usunięta."_s : error;
            return false;
        }
        *table = std::move(fetched);
        return true;
    });
}

LG_EXPORT void CER_GetLastError(char* lpError, std::uint32_t nBufSize) noexcept
{
    GuardedEntry([&] {
        Library& lib = Lib();
        const std::lock_guard lock(lib.Lock);
        CopyOut(lib.LastError, lpError, nBufSize);
    });
}

// Empties the table but keeps its slot, so other indices stay valid, unlike CER_DeleteTable.
LG_EXPORT void CER_ClearTable(std::uint32_t uTableIndex) noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    if (NbpTable* table = TableAt(lib, uTableIndex))
        *table = NbpTable();
}

// An unknown table gives an empty text, so a buffer of at least one byte is terminated in either
// case.
LG_EXPORT void CER_GetTableNo(std::uint32_t uTableIndex, char* lpNo,
                              std::uint32_t nBufSize) noexcept
{
    GuardedEntry([&] {
        Library& lib = Lib();
        const std::lock_guard lock(lib.Lock);
        const NbpTable* table = TableAt(lib, uTableIndex);
        CopyOut(table ? table->Number : QString(), lpNo, nBufSize);
    });
}

// The result is 0 both for an unknown table and for one not filled yet.
LG_EXPORT double CER_GetTableDate(std::uint32_t uTableIndex) noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    const NbpTable* table = TableAt(lib, uTableIndex);
    return table ? table->Date : 0;
}

LG_EXPORT std::uint32_t CER_GetCurrencyCount(std::uint32_t uTableIndex) noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    const NbpTable* table = TableAt(lib, uTableIndex);
    return table ? std::uint32_t(table->Rates.size()) : 0;
}

LG_EXPORT std::int32_t CER_FindCurrencyByCode(std::uint32_t uTableIndex,
                                              const char* lpCode) noexcept
{
    return Find(uTableIndex, lpCode, [](const NbpRate& r) -> const QString& { return r.Code; });
}

LG_EXPORT std::int32_t CER_FindCurrencyByName(std::uint32_t uTableIndex,
                                              const char* lpName) noexcept
{
    return Find(uTableIndex, lpName, [](const NbpRate& r) -> const QString& { return r.Name; });
}

LG_EXPORT std::int32_t CER_FindCurrencyByCountry(std::uint32_t uTableIndex,
                                                 const char* lpCountry) noexcept
{
    return Find(uTableIndex, lpCountry,
                [](const NbpRate& r) -> const QString& { return r.Country; });
}

LG_EXPORT double CER_GetCurrencyRate(std::uint32_t uTableIndex,
                                     std::uint32_t uCurrencyIndex) noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    const NbpRate* rate = RateAt(lib, uTableIndex, uCurrencyIndex);
    return rate ? rate->Rate : 0;
}

// The divisor for CER_GetCurrencyRate. It is 0 for an unknown index, so check it before dividing.
LG_EXPORT std::uint32_t CER_GetCurrencyDenominator(std::uint32_t uTableIndex,
                                                   std::uint32_t uCurrencyIndex) noexcept
{
    Library& lib = Lib();
    const std::lock_guard lock(lib.Lock);
    const NbpRate* rate = RateAt(lib, uTableIndex, uCurrencyIndex);
    return rate ? rate->Denominator : 0;
}

} // extern "C"

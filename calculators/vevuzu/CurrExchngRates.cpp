/*
 * Finds the central bank's table for a day and has fxquote.so load it. CER_Update turns the
 * selector into one or two searches; each FindTableURL starts a thread that downloads the
 * directories, waits for it up to a limit, and picks a file name whose date fits. The addresses
 * then go to the library, where the new tables replace the earlier ones. InitCurrExchngRates must
 * have succeeded before CER_Update, which calls through the bound pointers. The settings and those
 * pointers are single objects shared by the whole program.
 */
#include "CurrExchngRates.h"

#include "Codepage.h"
#include "Exception.h"
#include "HttpsTransport.h"
#include "LibraryBinding.h"
#include "MessageBoxes.h"
#include "UiServices.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <cctype>
#include <chrono>
#include <cstring>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

CurrExchngRates& Bound()
{
    static CurrExchngRates rates;
    return rates;
}

LibraryBinding& Binding()
{
    static LibraryBinding binding;
    return binding;
}

void Fetch(THttpThreadParams& params, const QString& name, QByteArray& into)
{
    HttpRequest request;
    request.Url = params.BaseUrl + name;
    // The search gives up first and says so; a download left behind ends by itself soon after.
    request.TotalTimeoutMs = params.TimeoutMs + 5000;
    const HttpReplyHead head = PerformHttps(
        request, [&params, &into](const HttpReplyHead&, const char* data, qsizetype size) {
            // Checked as each block arrives; false asks the transport to stop.
            if (params.Abandoned.load())
                return false;
            into.append(data, size);
            // The limit of 4 MiB (4 << 20 is 4194304 bytes) counts the whole buffer, so the second
            // directory adds to the first.
            return into.size() < (4 << 20);
        });
    if (head.StatusCode != 200)
        throw ENetError(
            u"HTTP %1 %2 (%3)"_s.arg(head.StatusCode).arg(head.StatusText, request.Url));
}

TDateTime ValueOf(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

// A directory line names a table file: letters and digits only, or it is not taken.
bool IsTableName(const QByteArray& line)
{
    for (char c : line)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace

const CurrExchngRates& FxQuote()
{
    return Bound();
}

void InitCurrExchngRates(const QString& path)
{
    const QString failed = u"Cannot initialize fxquote.so"_s;
    // Bind comes first: when it throws, the pointers stay as they were.
    Binding().Bind(path, kFxQuoteEntryNames, {failed, failed});
    CurrExchngRates& r = Bound();
    std::size_t i = 0;
    // Entries are taken in the order of kFxQuoteEntryNames, and the casts check nothing: a line
    // moved here would call a function through the wrong signature.
    auto next = [&i]() { return Binding().Entry(i++); };
    r.CER_CreateTable = reinterpret_cast<TCER_CreateTable>(next());
    r.CER_GetTableCount = reinterpret_cast<TCER_GetTableCount>(next());
    r.CER_DeleteTable = reinterpret_cast<TCER_DeleteTable>(next());
    r.CER_DeleteAllTables = reinterpret_cast<TCER_DeleteAllTables>(next());
    r.CER_UpdateTableFromURL = reinterpret_cast<TCER_UpdateTableFromURL>(next());
    r.CER_GetLastError = reinterpret_cast<TCER_GetLastError>(next());
    r.CER_ClearTable = reinterpret_cast<TCER_ClearTable>(next());
    r.CER_GetTableNo = reinterpret_cast<TCER_GetTableNo>(next());
    r.CER_GetTableDate = reinterpret_cast<TCER_GetTableDate>(next());
    r.CER_GetCurrencyCount = reinterpret_cast<TCER_GetCurrencyCount>(next());
    r.CER_FindCurrencyByCode = reinterpret_cast<TCER_FindCurrencyByCode>(next());
    r.CER_FindCurrencyByName = reinterpret_cast<TCER_FindCurrencyByName>(next());
    r.CER_FindCurrencyByCountry = reinterpret_cast<TCER_FindCurrencyByCountry>(next());
    r.CER_GetCurrencyRate = reinterpret_cast<TCER_GetCurrencyRate>(next());
    r.CER_GetCurrencyDenominator = reinterpret_cast<TCER_GetCurrencyDenominator>(next());
}

NbpSettings& GetNbpSettings()
{
    static NbpSettings settings;
    return settings;
}

void DownloadTableDirectories(THttpThreadParams& params)
{
    params.Error = false;
    QByteArray document;
    try {
        // The newest table for a day early in January may be from December: for 1 January 2004 it
        // is in the directory of 2003.
        if (params.Year > 2002) {
            Fetch(params, u"dir%1.txt"_s.arg(params.Year - 1), document);
            // Keeps the last name of one directory and the first of the next on separate lines.
            document += "\r\n";
        }
        const QString name =
            params.Year == params.CurrentYear ? u"dir.txt"_s : u"dir%1.txt"_s.arg(params.Year);
        Fetch(params, name, document);
        // Set only after the fetches succeeded, so a partial text is not handed over.
        params.Document = document;
    } catch (const Exception& e) {
        params.ErrorStr = e.Message();
        params.Error = true;
    }
    // Stored last: the waiting thread reads Document and the error once it sees Done.
    params.Done.store(true);
}

QString FindTableURL(char letter, TDateTime date, TDateTime now)
{
    if (date < EncodeDate(2002, 1, 2))
        return {};
    const NbpSettings& settings = GetNbpSettings();
    auto params = std::make_shared<THttpThreadParams>();
    params->Year = std::uint16_t(DecodeDate(date).Year);
    params->CurrentYear = DecodeDate(now).Year;
    params->BaseUrl = settings.BaseUrl();
    params->TimeoutMs = settings.WaitLimitMs;
    // The thread's own copy of the pointer keeps the parameters alive after this function has
    // thrown.
    std::thread([params] { DownloadTableDirectories(*params); }).detach();

    const auto start = std::chrono::steady_clock::now();
    while (!params->Done.load()) {
        if (std::chrono::steady_clock::now() - start >=
            std::chrono::milliseconds(settings.WaitLimitMs)) {
            params->Abandoned.store(true);
            throw Exception(
                u"Connection timeout. Remote host did not respond for more than 30 seconds."_s);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (params->Error)
        throw Exception(params->ErrorStr);

    const QList<QByteArray> lines = params->Document.split('\n');
    // Going from the end, the first name that fits is the latest one listed.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        QByteArray line = lines[i].trimmed().toLower();
        if (line.size() <= 2)
            continue;
        // The second directory's mark stands in mid-document, so each line is checked; a line
        // holding the mark alone becomes empty.
        if (line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        if (line.isEmpty() || line[0] != letter || !IsTableName(line))
            continue;
        TDateTime published = 0;
        bool ok = line.size() >= 11;
        int parts[3] = {};
        for (int p = 0; ok && p < 3; ++p) {
            // In a001z030103 the pairs at 5, 7 and 9 are 03, 01 and 03: 3 January 2003, which also
            // serves Sunday the 5th.
            const QByteArray digits = line.mid(5 + 2 * p, 2);
            ok = digits.size() == 2 && std::isdigit(std::uint8_t(digits[0])) &&
                 std::isdigit(std::uint8_t(digits[1]));
            parts[p] = digits.toInt();
        }
        // A name without a valid date counts as published now, so a past day does not take it.
        if (!ok || !TryEncodeDate(2000 + parts[0], parts[1], parts[2], published))
            published = now;
        if (date >= published)
            return settings.BaseUrl() + QString::fromLatin1(line) + u".xml"_s;
    }
    return {};
}

bool CER_Update(UiServices& ui, QWidget* window, char selector, TDateTime date)
{
    // The search blocks this thread while it waits, so the window is painted first.
    if (window)
        window->repaint();
    const bool wantA = selector == 0 || selector == 'A' || selector == 'a';
    const bool wantB = selector == 0 || selector == 'B' || selector == 'b';
    if (!wantA && !wantB)
        return false;
    const CurrExchngRates& fx = FxQuote();
    try {
        const TDateTime now = ValueOf(ui.Now());
        // Both addresses are found before the old tables are deleted, so a failed search leaves
        // the earlier rates in place.
        const QString addressA = wantA ? FindTableURL('a', date, now) : QString();
        const QString addressB = wantB ? FindTableURL('b', date, now) : QString();
        if ((wantA && addressA.isEmpty()) || (wantB && addressB.isEmpty())) {
            ErrorMsg(ui, window ? u"Nie można odnaleźć tabeli kursów wymiany."_s
                                : u"Nie można odnaleźć tabeli kursów wymiany walut NBP."_s);
            return false;
        }
        fx.CER_DeleteAllTables();
        std::uint32_t tables[2] = {};
        if (wantA)
            tables[0] = fx.CER_CreateTable();
        if (wantB)
            tables[1] = fx.CER_CreateTable();
        for (int k = 0; k < 2; ++k) {
            const QString& address = k == 0 ? addressA : addressB;
            if (address.isEmpty())
                continue;
            if (!fx.CER_UpdateTableFromURL(tables[k], address.toLatin1().constData())) {
                char text[256] = {};
                fx.CER_GetLastError(text, sizeof text);
                // The library's message is in code page 1250; this throw ends in the catch below,
                // which shows the text when there is a window.
                throw Exception(
                    Cp1250ToUnicode(QByteArrayView(text, qsizetype(std::strlen(text)))));
            }
        }
    } catch (const Exception& e) {
        ErrorMsg(ui, window ? u"Wystąpił krytyczny błąd. Operacja została przerwana. "
                              u"Komunikat błędu: "_s +
                                  e.Message()
                            : u"Wystąpił krytyczny błąd podczas komunikacji z serwerem NBP."_s);
        return false;
    }
    return true;
}

#pragma once

#include "DateTime.h"
#include "JsonUtils.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The client of the central bank's exchange-rate service (HTTPS GET, JSON answers): the average
// rate of one currency for a day, or a whole table A or B, falling back to the other table and to
// earlier publication days when the service has nothing for the exact question.
namespace Nbpclient {

// The request handler's parameter names of its exchange-rate actions.
inline constexpr char kCurrencyIsoField[] = "nbpfld_currencyiso";
inline constexpr char kTableTypeField[] = "nbpfld_tabletype";
inline constexpr char kExchangeRateDateField[] = "nbpfld_exchangeratedate";

// The table letters, in the order the fall-backs try them.
inline constexpr char16_t kTableLetters[] = {u'A', u'B'};
// A table request looks back over at most this many windows of kWindowDays days.
inline constexpr int kTableWindows = 10;
inline constexpr int kWindowDays = 14;

// The current date without time of day.
TDateTime Today();

// One currency's rate, the subject of a rate request.
class TNbpCurr
{
public:
    virtual ~TNbpCurr() = default;
    // "table" (its first character, when not empty), "code", and from the first item of "rates"
    // its "no", "effectiveDate" and "mid".
    virtual void LoadFromJson(const json_t* value);

    char16_t Table = 0; // 0: none given
    QString Code;
    double Mid = 0;
    TDateTime EffectiveDate = Today(); // in: the wanted day; out: the day of the table
    QString No;
};

// One rate of a table.
class TNbpRate
{
public:
    virtual ~TNbpRate() = default;
    virtual void LoadFromJson(const json_t* value);

    QString Code;
    double Mid = 0;
};

// One exchange-rate table, the subject of a table request; owns its rates.
class TNbpTable
{
public:
    virtual ~TNbpTable() = default;
    virtual int GetCount() const { return int(Rates.size()); }
    // index from 0 to GetCount() - 1.
    virtual TNbpRate* GetRate(int index) const { return Rates.at(std::size_t(index)).get(); }
    // Replaces the rates by those of the value's "rates" array, in reply order.
    virtual void LoadFromJson(const json_t* value);
    // The first rate whose code equals code, letter case aside; null when none does.
    virtual TNbpRate* FindRate(const QString& code) const;

    char16_t Table = 0;
    QString No;
    TDateTime EffectiveDate = Today();
    std::vector<std::unique_ptr<TNbpRate>> Rates;
};

// Holds the outcome of its last GET and nothing else: every GET makes its own connection. The
// request operations fill the object they are given and answer true on success; a transport
// failure (connection, TLS, time-out) throws ENetError and leaves the fields as they were.
class TNbpClient
{
public:
    virtual ~TNbpClient() = default;

    // One GET of the address. value receives the parsed body, and stays untouched when nothing
    // was parsed (an error status, an empty body, a body that is no JSON).
    virtual void ExecuteGet(const QString& url, JsonHandle& value);
    virtual bool FindRateInTables(TNbpCurr& currency);
    virtual bool RequestCurrentRate(TNbpCurr& currency);
    virtual bool RequestCurrencyRate(TNbpCurr& currency);
    virtual bool RequestCurrentTable(TNbpTable& table);
    virtual bool RequestTable(TNbpTable& table);

    std::int32_t ResponseCode = 0;
    QByteArray ResponseText; // UTF-8
    bool JsonError = false;
    QString ErrorMessage;
};

// The first three characters of the code once trimmed.
QString NormalizedCurrencyCode(const QString& code);

// The request addresses after the base address (paths of the service; letter and code lower
// case and percent-encoded).
QString CurrencyRatePath(char16_t table, const QString& code, TDateTime date);
QString CurrentRatePath(char16_t table, const QString& code);
QString TableRangePath(char16_t table, TDateTime start, TDateTime end);
QString CurrentTablePath(char16_t table);

} // namespace Nbpclient

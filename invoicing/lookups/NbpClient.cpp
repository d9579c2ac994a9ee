/*
 * Asks the exchange-rate service for one currency's rate or a whole table, and widens the search
 * when the exact question has no answer. A rate request tries its own address first, then looks
 * through tables A and B, and a table request for a past day steps back through earlier date
 * windows. Each GET leaves its status in ResponseCode, which the request methods read straight
 * afterwards to choose between success, fall-back and giving up. After a false answer the client's
 * fields therefore describe the last GET made, not the first.
 */
#include "NbpClient.h"

#include "HttpsTransport.h"
#include "LookupSettings.h"
#include "RegistrySettings.h"
#include "StoredValues.h"

#include <QDate>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Nbpclient {

namespace {

// Lower-casing comes before encoding: "EUR" gives "eur" and "A/B" gives "a%2Fb", one segment.
QString PathPiece(const QString& text)
{
    // Letters and digits stay as they are; anything else cannot step out of its path segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(text.toLower()));
}

QString LetterPiece(char16_t table)
{
    return PathPiece(QString(QChar(table)));
}

QString DatePiece(TDateTime date)
{
    return QString::fromLatin1(DateToDBText(date));
}

// The first character of a text member, or 0 when it is empty or absent.
char16_t FirstCharacter(const json_t* value, const char* name)
{
    const QString text = JsonGetString(value, name);
    return text.isEmpty() ? char16_t(0) : text.at(0).unicode();
}

// Any JSON number: the service writes whole rates without a fraction ("mid": 4).
double NumberMember(const json_t* value, const char* name)
{
    // An absent member, one of another type such as "4.1" in quotes, or a value that is no object
    // gives 0.
    const json_t* member = json_is_object(value) ? json_object_get(value, name) : nullptr;
    return json_is_number(member) ? json_number_value(member) : 0.0;
}

QString Url(const QString& path)
{
    return GetLookupSettings().NbpBaseUrl + path;
}

} // namespace

TDateTime Today()
{
    const QDate today = QDate::currentDate();
    return EncodeDate(today.year(), today.month(), today.day());
}

QString NormalizedCurrencyCode(const QString& code)
{
    // " usd " gives "usd" and "EURO" gives "EUR". Letter case is kept here, since the paths lower
    // it and FindRate ignores it.
    return code.trimmed().left(3);
}

QString CurrencyRatePath(char16_t table, const QString& code, TDateTime date)
{
    return u"/api/exchangerates/rates/"_s + LetterPiece(table) + u'/' + PathPiece(code) + u'/' +
           DatePiece(date) + u"/?format=json"_s;
}

QString CurrentRatePath(char16_t table, const QString& code)
{
    return u"/api/exchangerates/rates/"_s + LetterPiece(table) + u'/' + PathPiece(code) +
           u"/?format=json"_s;
}

QString TableRangePath(char16_t table, TDateTime start, TDateTime end)
{
    return u"/api/exchangerates/tables/"_s + LetterPiece(table) + u'/' + DatePiece(start) + u'/' +
           DatePiece(end) + u"/?format=json"_s;
}

QString CurrentTablePath(char16_t table)
{
    return u"/api/exchangerates/tables/"_s + LetterPiece(table) + u"/?format=json"_s;
}

void TNbpCurr::LoadFromJson(const json_t* value)
{
    // A reply without a table letter leaves the letter the caller asked with.
    if (const char16_t letter = FirstCharacter(value, "table"))
        Table = letter;
    Code = JsonGetString(value, "code");
    const json_t* rates = json_is_object(value) ? json_object_get(value, "rates") : nullptr;
    const json_t* first = json_is_array(rates) ? json_array_get(rates, 0) : nullptr;
    // With no first rate, the number, date and rate keep the values they had on entry.
    if (!first)
        return;
    No = JsonGetString(first, "no");
    EffectiveDate = DBTextToDate(JsonGetString(first, "effectiveDate"));
    Mid = NumberMember(first, "mid");
}

void TNbpRate::LoadFromJson(const json_t* value)
{
    Code = JsonGetString(value, "code");
    Mid = NumberMember(value, "mid");
}

void TNbpTable::LoadFromJson(const json_t* value)
{
    // Destroys the old rates, so pointers obtained earlier from GetRate or FindRate must not be
    // used after a reload.
    Rates.clear();
    if (const char16_t letter = FirstCharacter(value, "table"))
        Table = letter;
    No = JsonGetString(value, "no");
    EffectiveDate = DBTextToDate(JsonGetString(value, "effectiveDate"));
    const json_t* rates = json_is_object(value) ? json_object_get(value, "rates") : nullptr;
    if (!json_is_array(rates))
        return;
    for (std::size_t i = 0; i < json_array_size(rates); ++i) {
        auto rate = std::make_unique<TNbpRate>();
        rate->LoadFromJson(json_array_get(rates, i));
        Rates.push_back(std::move(rate));
    }
}

TNbpRate* TNbpTable::FindRate(const QString& code) const
{
    // The pointer returned still belongs to the table and is good only as long as the table keeps
    // its rates.
    for (const auto& rate : Rates)
        if (rate->Code.toLower() == code.toLower())
            return rate.get();
    return nullptr;
}

void TNbpClient::ExecuteGet(const QString& url, JsonHandle& value)
{
    HttpRequest request;
    request.Url = url;
    // The program's name and version go with the question, as for the other registries.
    const RegistryReply reply = RegistryExchange(request);
    ResponseCode = reply.StatusCode;
    // Whatever the body holds, the text kept is well-formed UTF-8.
    ResponseText = QString::fromUtf8(reply.Body).toUtf8();
    JsonError = false;
    ErrorMessage.clear();
    // An error status is not a JSON error: the body stays readable in ResponseText, value stays as
    // it was, and callers go by ResponseCode.
    if (ResponseCode >= 300)
        return;
    // Tested before parsing, so an oversized reply is reported by its length. The status may still
    // be 200, which is why callers also check that they got a value.
    if (reply.TooLarge) {
        JsonError = true;
        ErrorMessage = u"The reply is longer than %1 bytes."_s.arg(kMaxRegistryReplySize);
        return;
    }
    if (ResponseText.isEmpty())
        return;
    json_error_t error;
    // The length is passed along, so the parser does not depend on a terminator. With no flags
    // set, Jansson accepts just an array or an object at the top level; a bare number is an error.
    json_t* parsed =
        json_loadb(ResponseText.constData(), std::size_t(ResponseText.size()), 0, &error);
    if (!parsed) {
        JsonError = true;
        ErrorMessage = JsonErrorText(error);
        return;
    }
    value.reset(parsed);
}

bool TNbpClient::FindRateInTables(TNbpCurr& currency)
{
    currency.Code = NormalizedCurrencyCode(currency.Code);
    // Each letter starts with a fresh table and the same wanted day, because currency takes over a
    // table's date only on a match. A table that cannot be had does not end the search; the next
    // letter is still tried. With no match, currency keeps everything but its normalized code.
    for (const char16_t letter : kTableLetters) {
        TNbpTable table;
        table.Table = letter;
        table.EffectiveDate = currency.EffectiveDate;
        const bool found =
            currency.EffectiveDate == 0 ? RequestCurrentTable(table) : RequestTable(table);
        if (!found)
            continue;
        if (const TNbpRate* rate = table.FindRate(currency.Code)) {
            currency.Table = letter;
            currency.Mid = rate->Mid;
            currency.EffectiveDate = table.EffectiveDate;
            currency.No = table.No;
            return true;
        }
    }
    return false;
}

bool TNbpClient::RequestCurrentRate(TNbpCurr& currency)
{
    currency.Code = NormalizedCurrencyCode(currency.Code);
    if (currency.Table == 0) {
        // Date 0 makes FindRateInTables ask for the current tables instead of those of a given
        // day.
        currency.EffectiveDate = 0;
        return FindRateInTables(currency);
    }
    JsonHandle value;
    ExecuteGet(Url(CurrentRatePath(currency.Table, currency.Code)), value);
    if (ResponseCode == 200) {
        if (!value)
            return false;
        currency.LoadFromJson(value.get());
        return true;
    }
    // 404 means that this table has nothing for the code, so both tables are searched. Any other
    // status ends the request, with ResponseCode left to tell why.
    if (ResponseCode == 404) {
        currency.EffectiveDate = 0;
        return FindRateInTables(currency);
    }
    return false;
}

bool TNbpClient::RequestCurrencyRate(TNbpCurr& currency)
{
    currency.Code = NormalizedCurrencyCode(currency.Code);
    if (currency.Table == 0)
        return FindRateInTables(currency);
    JsonHandle value;
    ExecuteGet(Url(CurrencyRatePath(currency.Table, currency.Code, currency.EffectiveDate)), value);
    if (ResponseCode == 200) {
        if (!value)
            return false;
        currency.LoadFromJson(value.get());
        return true;
    }
    // The table just asked is searched again on purpose: the rate address covers one exact day,
    // while RequestTable also looks at earlier ones. A rate wanted for a Sunday can so come from
    // the Friday before, and EffectiveDate then says Friday.
    if (ResponseCode == 404)
        return FindRateInTables(currency);
    return false;
}

bool TNbpClient::RequestCurrentTable(TNbpTable& table)
{
    JsonHandle value;
    ExecuteGet(Url(CurrentTablePath(table.Table)), value);
    // The answer is an array even for a single table. A null value also fails the array test, so
    // an empty or unparsable body ends here.
    if (ResponseCode != 200 || !json_is_array(value.get()) || json_array_size(value.get()) == 0)
        return false;
    table.LoadFromJson(json_array_get(value.get(), 0));
    return true;
}

bool TNbpClient::RequestTable(TNbpTable& table)
{
    // For today or a later day the newest table is taken, whatever its date; LoadFromJson then
    // replaces the wanted day by the table's own.
    if (table.EffectiveDate >= Today())
        return RequestCurrentTable(table);
    TDateTime end = table.EffectiveDate;
    JsonHandle found;
    // Windows run backwards and share their border day: for 30 June the first is 16 to 30 June,
    // the next 2 to 16 June. Ten windows of 14 days reach back 140 days at most.
    for (int window = 0; window < kTableWindows && !found; ++window) {
        const TDateTime start = end - kWindowDays;
        JsonHandle value;
        ExecuteGet(Url(TableRangePath(table.Table, start, end)), value);
        if (ResponseCode == 200) {
            if (!value)
                return false;
            // An empty array counts like a 404 and the next older window is tried. Moving the
            // value into found ends the loop, so the newest window with a table wins.
            if (json_is_array(value.get()) && json_array_size(value.get()) > 0)
                found = std::move(value);
        } else if (ResponseCode != 404) {
            return false;
        }
        end -= kWindowDays;
    }
    if (!found)
        return false;
    // The latest table of the window.
    table.LoadFromJson(json_array_get(found.get(), json_array_size(found.get()) - 1));
    return true;
}

} // namespace Nbpclient

/*
 * Carries out the look-up actions of a request: business register searches and agreement,
 * central-bank rates, and a dispatch to the VIES and VAT register checks. DoLookupAction picks the
 * handler by sub-action number; the handler checks its parameters, calls a service client and
 * turns the outcome into a reply. Service failures, whether thrown or returned as false, mostly
 * become reply codes, while malformed requests get an error text without a reply document. The
 * register handlers share one client, which PreparedRegonClient sets up anew before each use,
 * whereas every central-bank request gets its own. Only the rate update changes stored objects.
 */
#include "LookupActions.h"

#include "ActionReplies.h"
#include "AppCommons.h"
#include "Currencies.h"
#include "DBStorageCore.h"
#include "GlobalContainer.h"
#include "InvoicingSettings.h"
#include "LookupDocuments.h"
#include "NbpClient.h"
#include "PostArray.h"
#include "RegonClient.h"
#include "StringUtils.h"

#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

TLookupReply RegonReply(std::uint32_t code, const QString& message,
                        const QByteArrayList* content = nullptr)
{
    return LookupActionReply(kRegonActionReplyRoot, code, message, content);
}

TLookupReply NbpReply(std::uint32_t code, const QString& message)
{
    return LookupActionReply(kNbpActionReplyRoot, code, message);
}

// After a central-bank request that answered false.
TLookupReply NbpFailure(const Nbpclient::TNbpClient& client)
{
    // The order matters: unreadable JSON can arrive with status 200, which the later test would
    // report as a missing object. A 404 gives code 4 with the service's text, a status below 300
    // gives code 4 with a fixed text, and the rest, such as 500, gives code 2. Code 1 is left to
    // the callers for exceptions.
    if (client.JsonError)
        return NbpReply(3, client.ErrorMessage);
    if (client.ResponseCode == 404)
        return NbpReply(4, QString::fromUtf8(client.ResponseText));
    if (client.ResponseCode < 300)
        return NbpReply(4, u"Object not found."_s);
    return NbpReply(2, QString::fromUtf8(client.ResponseText));
}

// The caller's identity before every business-register request. The code of an earlier request
// is cleared, so a failure that sets none cannot be reported with a stale one.
Regonclient::TRegonClient& PreparedRegonClient()
{
    Regonclient::TRegonClient& client = Regonclient::RegonClient();
    const TMyApplication& app = MyApp();
    // Taken afresh for each request, so a changed address or interface language applies from the
    // next one on.
    client.ServiceUrl = Regonclient::RegonServiceUrl();
    client.ClientVersion = app.VersionSign();
    client.UserAgent = app.ProductName() + u'/' + app.FileVersion() + u'/' + app.VersionSign();
    client.ClientLanguage = Invoicing::Settings().GUILanguage;
    client.SetLastErrorCode(0);
    return client;
}

// The client's code after a failure; one that left none is an unreadable reply.
std::uint32_t RegonFailureCode(const Regonclient::TRegonClient& client)
{
    const int code = client.LastErrorCode();
    // A code of 0 would read as success in the reply, so it must not go out for a failure.
    return std::uint32_t(code != 0 ? code : Regonclient::kInvalidResponseCode);
}

} // namespace

TLookupReply DoRegonSearch(const TPostArray& request)
{
    using namespace Regonclient;
    if (auto missing = MissingLookupParameter(request, {"nip", "regon", "krs"}))
        return *missing;
    TRegonClient& client = PreparedRegonClient();
    struct Identifier
    {
        const char* Name;
        QString TCompanyInfo::*Field;
        TCompanySearchKind Kind;
    };
    // The order is the precedence: with a blank nip and both regon and krs filled, the search goes
    // by regon and krs is not looked at.
    static constexpr Identifier kIdentifiers[] = {
        {"nip", &TCompanyInfo::Nip, cskNip},
        {"regon", &TCompanyInfo::Regon, cskRegon},
        {"krs", &TCompanyInfo::Krs, cskKrs},
    };
    TCompanyInfo info;
    const Identifier* chosen = nullptr;
    for (const Identifier& identifier : kIdentifiers) {
        const QString value = request.GetText(identifier.Name).trimmed();
        if (!value.isEmpty()) {
            info.*(identifier.Field) = value;
            // Points into the static table, so it stays valid after the loop.
            chosen = &identifier;
            break;
        }
    }
    // All identifiers were blank, so the register is not contacted.
    if (!chosen)
        return {kNoCompanyIdentifierError, {}};
    try {
        // Nothing found is not a failure: the reply has code 0 and no content.
        if (!client.FindCompany(chosen->Kind, info))
            return RegonReply(0, {}, nullptr);
    } catch (const Exception& e) {
        // The code is still that of the search, because SessionCloser restores it after closing
        // the session.
        return RegonReply(RegonFailureCode(client), e.Message());
    }
    const QByteArrayList content = CompanyInfoContent(info);
    return RegonReply(0, {}, &content);
}

TLookupReply DoRegonGetAgreement(const TPostArray&)
{
    Regonclient::TRegonClient& client = PreparedRegonClient();
    QString title, notice, acceptance;
    QStringList content;
    client.GetAgreement(title, notice, acceptance, content);
    const QByteArrayList document = AgreementContent(title, notice, acceptance, content);
    return RegonReply(0, {}, &document);
}

TLookupReply DoRegonAcceptAgreement(const TPostArray&)
{
    Regonclient::TRegonClient& client = PreparedRegonClient();
    try {
        // Failure is signalled by an exception alone; a normal return is answered with code 0 and
        // no content.
        client.AcceptAgreement();
    } catch (const Exception& e) {
        return RegonReply(RegonFailureCode(client), e.Message());
    }
    return RegonReply(0, {});
}

TLookupReply DoGetCurrencyRate(const TPostArray& request)
{
    using namespace Nbpclient;
    if (auto missing = MissingLookupParameter(
            request, {kExchangeRateDateField, kCurrencyIsoField, kTableTypeField}))
        return *missing;
    const QString table = request.GetText(kTableTypeField);
    // The table is named by a single character, read with at(0) below. An empty text or "AB" is
    // refused before any request is sent.
    if (table.size() != 1)
        return {kLookupInvalidRequest, {}};
    // Serves as both question and answer: the request fills in what CurrencyRateContent then
    // writes out.
    TNbpCurr currency;
    currency.Code = request.GetText(kCurrencyIsoField);
    currency.Table = table.at(0).unicode();
    currency.EffectiveDate = request.GetDate(kExchangeRateDateField);
    TNbpClient client;
    try {
        if (!client.RequestCurrencyRate(currency))
            return NbpFailure(client);
    } catch (const Exception& e) {
        return NbpReply(1, e.Message());
    }
    const QByteArrayList content = CurrencyRateContent(currency);
    return LookupActionReply(kNbpActionReplyRoot, 0, {}, &content);
}

TLookupReply DoUpdateCurrencyRates(const TPostArray& request, Dbstorage::TDBStorageCore& store)
{
    using namespace Nbpclient;
    if (auto missing = MissingLookupParameter(request, {kExchangeRateDateField}))
        return *missing;
    enum Switch
    {
        swLetter,
        swDate,
        swRate,
        swNumber
    };
    // Indexed by Switch, so the order has to follow the enum and not the numbers.
    static constexpr std::uint32_t kSwitchColumns[] = {328, 331, 330, 332};
    // Without a "columns" field everything is updated. With "328;330" only the letter and the rate
    // are on.
    bool on[] = {true, true, true, true};
    if (request.Exists("columns")) {
        UIntList columns;
        try {
            SplitUInts(u';', request.GetText("columns"), columns);
        } catch (const Exception&) {
            return {kLookupInvalidRequest, {}};
        }
        for (int i = 0; i < 4; ++i)
            on[i] = std::find(columns.begin(), columns.end(), kSwitchColumns[i]) != columns.end();
    }
    Dbstorage::TGlobalContainer* currencies = store.FindContainer(TCurrency::kClassId);
    if (!currencies)
        throw Dbstorage::EStorageError(Dbstorage::secNoContainer);

    const TDateTime day = request.GetDate(kExchangeRateDateField);
    // Both tables are fetched before the first currency is touched, so a failure on the second
    // leaves the store unchanged.
    TNbpTable tables[2];
    for (int i = 0; i < 2; ++i) {
        tables[i].Table = kTableLetters[i];
        tables[i].EffectiveDate = day;
        TNbpClient client;
        try {
            if (!client.RequestTable(tables[i]))
                return NbpFailure(client);
        } catch (const Exception& e) {
            return NbpReply(1, e.Message());
        }
    }

    for (int position = 0; position < currencies->GetCount(); ++position) {
        auto* currency = dynamic_cast<TCurrency*>(currencies->GetObject(position));
        if (!currency)
            continue;
        // Both codes are compared in upper case, so "usd" in the store matches "USD" in a table.
        const QString code = currency->IsoCode().GetValue().toUpper();
        for (const TNbpTable& table : tables) {
            const TNbpRate* rate = nullptr;
            for (const auto& candidate : table.Rates)
                if (candidate->Code.toUpper() == code) {
                    rate = candidate.get();
                    break;
                }
            // A currency found in neither table keeps its old values.
            if (!rate)
                continue;
            // The store is told before the first field changes, and only for currencies that do
            // get a rate.
            store.ObjectChanging(*currencies, *currency);
            if (on[swLetter])
                currency->TableType() = QString(QChar(table.Table));
            // This is the requested day, not a date read from the table.
            if (on[swDate])
                currency->RateDate().SetValue(day);
            // The mid rate is multiplied by the currency's denominator: 0.025 with a denominator
            // of 100 is stored as 2.5.
            if (on[swRate])
                currency->ExchangeRate().SetValue(rate->Mid * currency->Denominator().GetValue());
            // When switched off, the number is cleared, whereas the other three fields keep their
            // values.
            currency->TableNumber() = on[swNumber] ? table.No : QString();
            // The first table that has the code wins, so a currency is updated at most once.
            break;
        }
    }
    // An empty reply stands for success; the caller of the action then sees "OK".
    return {};
}

bool DoLookupAction(std::uint32_t subAction, const TPostArray& request,
                    Dbstorage::TDBStorageCore& store, TLookupReply& reply)
{
    using TAction = TLookupReply (*)(const TPostArray&);
    static constexpr std::pair<TLookupSubAction, TAction> kActions[] = {
        {lsaRegonSearch, DoRegonSearch},
        {lsaRegonGetAgreement, DoRegonGetAgreement},
        {lsaRegonAcceptAgreement, DoRegonAcceptAgreement},
        {lsaViesCheck, DoViesCheck},
        {lsaGetCurrencyRate, DoGetCurrencyRate},
        {lsaVatRegisterSearch, DoVatRegisterSearch},
    };
    // Handled apart from the table because it alone needs the store.
    if (subAction == lsaUpdateCurrencyRates) {
        reply = DoUpdateCurrencyRates(request, store);
        return true;
    }
    for (const auto& [number, action] : kActions)
        if (number == subAction) {
            reply = action(request);
            return true;
        }
    // The number belongs to no look-up action, and reply has not been touched.
    return false;
}

#include "RegistryActions.h"

#include "ActionReplies.h"
#include "Exception.h"
#include "PostArray.h"
#include "VatRegisterActionReply.h"
#include "VatRegisterClient.h"
#include "ViesActionReply.h"
#include "ViesClient.h"

std::optional<TLookupReply> MissingLookupParameter(const TPostArray& request,
                                                   std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!request.Exists(name))
            return TLookupReply{kLookupInvalidRequest, {}};
    return std::nullopt;
}

TLookupReply LookupActionReply(const char* root, std::uint32_t code, const QString& message,
                               const QByteArrayList* content)
{
    return {0, ActionReplyDocument(root, code, message, content)};
}

TLookupReply DoViesCheck(const TPostArray& request)
{
    using namespace Viesclient;
    if (auto missing =
            MissingLookupParameter(request, {kCountryCodeField, kVatNumberField, kApproxModeField}))
        return *missing;
    TViesClient client;
    client.ApproxMode = request.GetBoolean(kApproxModeField);
    if (client.ApproxMode)
        if (auto missing = MissingLookupParameter(
                request, {kRequesterCountryCodeField, kRequesterVatNumberField}))
            return *missing;
    client.CountryCode = request.GetText(kCountryCodeField);
    client.VatNumber = request.GetText(kVatNumberField);
    if (client.ApproxMode) {
        client.RequesterCountryCode = request.GetText(kRequesterCountryCodeField);
        client.RequesterVatNumber = request.GetText(kRequesterVatNumberField);
    }
    try {
        client.Execute();
    } catch (const EViesConnectionFault& e) {
        return LookupActionReply(kViesActionReplyRoot, 1, e.Message());
    } catch (const EViesParseFault& e) {
        return LookupActionReply(kViesActionReplyRoot, 2, e.Message());
    } catch (const EViesSoapFault& e) {
        return LookupActionReply(kViesActionReplyRoot, 3, e.Message());
    }
    const QByteArrayList content = ViesReportContent(client);
    return LookupActionReply(kViesActionReplyRoot, 0, {}, &content);
}

TLookupReply DoVatRegisterSearch(const TPostArray& request)
{
    using namespace Vatregisterclient;
    if (auto missing =
            MissingLookupParameter(request, {kSearchValueTypeField, kReportingDateField}))
        return *missing;
    struct KindValue
    {
        const char* Field;
        QString TVatRegisterReport::*Value;
    };
    static constexpr KindValue kKinds[] = {
        {kNipField, &TVatRegisterReport::Nip},
        {kRegonField, &TVatRegisterReport::Regon},
        {kBankAccountField, &TVatRegisterReport::BankAccount},
    };
    const std::int32_t kind = request.GetInteger(kSearchValueTypeField);
    // The service has no search for another kind.
    if (kind < 1 || kind > 3)
        return {kLookupInvalidRequest, {}};
    const KindValue& value = kKinds[kind - 1];
    if (auto missing = MissingLookupParameter(request, {value.Field}))
        return *missing;
    TVatRegisterClient client;
    TVatRegisterReport report;
    report.SearchValueType = kind;
    report.*(value.Value) = request.GetText(value.Field);
    report.ReportingDate = request.GetDate(kReportingDateField);
    bool found = false;
    try {
        found = client.Search(report);
    } catch (const Exception& e) {
        return LookupActionReply(kVatRegisterActionReplyRoot, 1, e.Message());
    }
    if (!found) {
        const auto [code, message] = VatRegisterClientError(client);
        return LookupActionReply(kVatRegisterActionReplyRoot, code, message);
    }
    const QByteArrayList content = VatRegisterReportContent(report);
    return LookupActionReply(kVatRegisterActionReplyRoot, 0, {}, &content);
}

/*
 * Runs two question-and-answer loops against the ledger's request handler. Each pass shows the
 * request window, sends its values, parses the reply and shows the result. A reply with a non-zero
 * code shows its message and returns to the request window, while an unreadable one raises out of
 * the loop. The register check ends normally only from the request window; the VIES check can also
 * end from its report.
 */
#include "RegistryChecks.h"

#include "DatabaseClient.h"
#include "MessageBoxes.h"
#include "StoredValues.h"
#include "UiServices.h"
#include "VatRegisterActionReply.h"
#include "ViesActionReply.h"

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

constexpr int kLedgerAction = 51;

void BeginLedgerRequest(TDatabaseClient& client, int exaction)
{
    // The same client serves every pass, so the fields of the previous question are cleared before
    // new ones are added.
    client.Request().Clear();
    client.Request().Add("action", QString::number(kLedgerAction));
    client.Request().Add("exaction", QString::number(exaction));
}

// Shows the report, then the choice again until the user leaves it; false to go back to the
// request window.
void ShowVatRegisterResult(TVatRegisterReport& report, VatRegisterCheckWindows& windows,
                           UiServices& ui)
{
    TVatRegisterEntitiesList& entities = report.Entities;
    if (entities.GetCount() == 0) {
        // The report windows show the chosen taxpayer: with none there is nothing to show.
        ErrorMsg(ui, VatRegisterClientError(TVatRegisterClient()).second);
        return;
    }
    // With a single taxpayer there is nothing to choose, so it is marked and shown without the
    // choice window.
    if (entities.GetCount() == 1) {
        entities.GetItem(0)->Selected = true;
        windows.ShowReport(report);
        return;
    }
    for (;;) {
        const int chosen = windows.ShowSelectEntity(entities);
        // Any index outside the list counts as leaving the choice, not just -1.
        if (chosen < 0 || chosen >= entities.GetCount())
            return;
        // Sets every mark again, so the choice of an earlier round is cleared: index 1 of three
        // gives false, true, false.
        for (int i = 0; i < entities.GetCount(); ++i)
            entities.GetItem(i)->Selected = i == chosen;
        windows.ShowReport(report);
    }
}

} // namespace

int RunVatRegisterCheck(TVatRegisterReport& report, VatRegisterCheckWindows& windows,
                        TDatabaseClient& client, UiServices& ui)
{
    // Called once, before the loop, so that later passes do not replace what the user typed with
    // the caller's record.
    windows.SetRequest(report);
    for (;;) {
        if (!windows.ShowRequest())
            return 0;
        const VatRegisterRequestValues values = windows.RequestValues();
        QByteArray text;
        {
            // The block ends the wait cursor before an error message or report window opens.
            WaitCursor wait(ui);
            BeginLedgerRequest(client, 12);
            client.Request().Add(kSearchValueTypeField, QString::number(values.SearchValueType));
            client.Request().Add(kNipField, values.Nip);
            client.Request().Add(kRegonField, values.Regon);
            client.Request().Add(kBankAccountField, values.BankAccount);
            client.Request().Add(kReportingDateField,
                                 QString::fromLatin1(DateToDBText(values.ReportingDate)));
            text = client.ExecuteText();
        }
        TVatRegisterActionReply reply;
        if (!ParseVatRegisterActionReply(text, reply))
            RaiseInvalidResponse();
        if (reply.Code != 0) {
            ErrorMsg(ui, reply.Message);
            continue;
        }
        if (!ReadVatRegisterReportContent(reply.Content, report))
            RaiseInvalidResponse();
        // No return follows: after the report the request window opens again for another question,
        // and closing that without OK gives 0.
        ShowVatRegisterResult(report, windows, ui);
    }
}

int RunViesCheck(TViesReport& report, ViesCheckWindows& windows, TDatabaseClient& client,
                 UiServices& ui)
{
    windows.SetRequest(report.CountryCode, report.VatNumber);
    for (;;) {
        if (!windows.ShowRequest())
            return 0;
        const ViesRequestValues values = windows.RequestValues();
        QByteArray text;
        {
            WaitCursor wait(ui);
            BeginLedgerRequest(client, 13);
            client.Request().Add(kCountryCodeField, values.CountryCode);
            client.Request().Add(kVatNumberField, values.VatNumber);
            client.Request().Add(kApproxModeField, values.ApproxMode ? u"1"_s : u"0"_s);
            // The requester's own number is sent only in approximate mode; the mode field itself
            // is sent either way, as "1" or "0".
            if (values.ApproxMode) {
                client.Request().Add(kRequesterCountryCodeField, values.RequesterCountryCode);
                client.Request().Add(kRequesterVatNumberField, values.RequesterVatNumber);
            }
            text = client.ExecuteText();
        }
        TViesActionReply reply;
        if (!ParseViesActionReply(text, reply))
            RaiseInvalidResponse();
        if (reply.Code != 0) {
            ErrorMsg(ui, reply.Message);
            continue;
        }
        // Read into a local record first, so an unreadable result leaves the caller's record as it
        // was.
        TViesReport result;
        if (!ReadViesReportContent(reply.Content, result))
            RaiseInvalidResponse();
        // Assigned before the report is shown. If the user closes the report without OK and then
        // leaves the request window, the function gives 0 although the record already holds this
        // result.
        report = result;
        if (windows.ShowReport(report))
            return 1;
    }
}

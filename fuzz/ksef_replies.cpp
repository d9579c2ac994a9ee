// The readers of the KSeF service's JSON replies on arbitrary bytes: they may refuse, never crash.
#include "Exception.h"
#include "Ksef2Client.h"
#include "Ksef2Messages.h"

#include <cstddef>
#include <cstdint>

using namespace Ksef2client;

// One parsed tree goes through all the readers in turn, so each also meets replies shaped for
// another. An exception from a call outside the try blocks ends the run as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    JsonHandle reply;
    try {
        reply = ParseJsonReply(body);
    } catch (const Exception&) {
        return 0;
    }
    // Borrowed from reply, which must outlive the calls below.
    const json_t* root = reply.get();
    TAuthChallengeParams challenge;
    ReadChallenge(root, challenge);
    QString reference;
    QString token;
    ReadAuthInit(root, reference, token);
    (void)StatusFailureText(ReadStatus(root));
    (void)ReadMetadataPage(root);
    TAuthTokenRedeemParams tokens;
    TDateTime validUntil = 0;
    TSessionsInvoiceStatusParams invoice;
    // The throwing readers get a try block each, so one refusal does not skip the next.
    try {
        ReadTokens(root, tokens);
    } catch (const Exception&) {
    }
    try {
        ReadRefreshedToken(root, token, validUntil);
    } catch (const Exception&) {
    }
    try {
        ReadInvoiceStatus(root, invoice);
    } catch (const Exception&) {
    }
    TInvoicesExportsStatusParams exportStatus;
    AuthStatus status;
    ReadExportStatus(root, exportStatus, status);
    TPublicKeyCertificatesList certificates;
    // Both searches run on whatever entries this load left, and finding none is no failure.
    certificates.LoadFromJson(root);
    (void)certificates.FindForKsefTokenEncryption();
    (void)certificates.FindForSymmetricKeyEncryption();
    return 0;
}

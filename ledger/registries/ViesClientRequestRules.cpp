/*
 * Tidies and checks what the user typed before a VIES request is made. CheckViesRequest works on
 * the caller's fields in three passes: it offers to drop characters other than letters and digits,
 * then to drop a leading country code, and last looks for missing values. Each pass sees the
 * result of the one before.
 */
#include "ViesClientRequestRules.h"

#include "GuiLingo.h"
#include "InvoicingHelpers.h"
#include "MessageBoxes.h"
#include "TextTrim.h"
#include "UiServices.h"

namespace {

// The numbers are kept trimmed, as the window shows them. The requester's number is asked about
// whatever the mode: a text left in the disabled field is still cleaned or kept by the user's word.
struct NumberQuestions
{
    // A member pointer, so the same loops serve both the trader's and the requester's number.
    QString ViesRequestFields::*Number;
    QString FilterPrompt;
    QString StateCodePrompt;
};

constexpr unsigned kYesNoCancelQuestion = MessageFlags::kYesNoCancel | MessageFlags::kIconQuestion;

QString Alphanumeric(const QString& text)
{
    return QString::fromLatin1(AlphanumericOnly(text.toUtf8()));
}

// Returns only after the message was shown, so the window can move the focus once the box is gone.
ViesRequestCheck Missing(UiServices& ui, const QString& text, ViesRequestField focus)
{
    ErrorMsg(ui, text);
    return {false, focus};
}

} // namespace

ViesRequestCheck CheckViesRequest(ViesRequestFields& fields, UiServices& ui)
{
    const NumberQuestions numbers[] = {
        {&ViesRequestFields::VatNumber,
         GTL_LngStrW("VIESCLIENTREQUESTWND", "FilterVatNumberPrompt"),
         GTL_LngStrW("VIESCLIENTREQUESTWND", "FilterVatNumberStateCodePrompt")},
        {&ViesRequestFields::RequesterVatNumber,
         GTL_LngStrW("VIESCLIENTREQUESTWND", "FilterRequesterVatNumberPrompt"),
         GTL_LngStrW("VIESCLIENTREQUESTWND", "FilterRequesterVatNumberStateCodePrompt")},
    };
    // Cleaning goes first because it can bring a country code to the front: "(PL) 526" starts with
    // "(P", but cleaned to "PL526" it is caught by the next loop.
    for (const NumberQuestions& q : numbers) {
        QString& number = fields.*q.Number;
        const QString cleaned = Alphanumeric(number);
        if (cleaned == number)
            continue;
        const int answer = MsgBox(ui, q.FilterPrompt, kYesNoCancelQuestion);
        // Not accepted and no focus: the window stays open as it is, and numbers already changed
        // stay changed.
        if (answer == kIdCancel)
            return {};
        if (answer == kIdYes)
            number = TrimmedText(cleaned);
    }
    for (const NumberQuestions& q : numbers) {
        QString& number = fields.*q.Number;
        // A bare "PL" is asked about too; Yes leaves it empty.
        if (number.size() < 2 || !IsEuVatCountryCode(number.left(2).toUtf8()))
            continue;
        const int answer = MsgBox(ui, q.StateCodePrompt, kYesNoCancelQuestion);
        if (answer == kIdCancel)
            return {};
        if (answer == kIdYes)
            number = TrimmedText(number.mid(2));
    }
    // These tests come last because the answers above can empty a number. The first missing value
    // ends the check, so one message is shown at a time.
    if (fields.CountryCode.isEmpty())
        return Missing(ui, GTL_LngStrW("VIESCLIENTREQUESTWND", "ErrorNoCountryCode"),
                       ViesRequestField::CountryCode);
    if (fields.VatNumber.isEmpty())
        return Missing(ui, GTL_LngStrW("VIESCLIENTREQUESTWND", "ErrorNoVatNumber"),
                       ViesRequestField::VatNumber);
    if (fields.ApproxMode && fields.RequesterCountryCode.isEmpty())
        return Missing(ui, GTL_LngStrW("VIESCLIENTREQUESTWND", "ErrorNoRequesterCountryCode"),
                       ViesRequestField::RequesterCountryCode);
    if (fields.ApproxMode && fields.RequesterVatNumber.isEmpty())
        return Missing(ui, GTL_LngStrW("VIESCLIENTREQUESTWND", "ErrorNoRequesterVatNumber"),
                       ViesRequestField::RequesterVatNumber);
    return {true, ViesRequestField::None};
}

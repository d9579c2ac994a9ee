#include "VatRegisterClientRequestRules.h"

#include "GuiLingo.h"
#include "MessageBoxes.h"
#include "StringUtils.h"
#include "TextTrim.h"

namespace {

struct KindTexts
{
    QString Untidy;
    QString Missing;
};

KindTexts TextsOf(int kind)
{
    switch (kind) {
    case rkNip:
        return {GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", "ErrorUntidyNip"),
                GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", "ErrorNoNip")};
    case rkRegon:
        return {GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", "ErrorUntidyRegon"),
                GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", "ErrorNoRegon")};
    default:
        return {GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", "ErrorUntidyBankAccount"),
                GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", "ErrorNoBankAccount")};
    }
}

} // namespace

bool VatRegisterRequestReady(int kind, const QString& value)
{
    return kind >= rkNip && kind <= rkBankAccount && !TrimControls(value).isEmpty();
}

VatRegisterRequestCheck CheckVatRegisterRequest(int kind, QString& value, UiServices& ui)
{
    if (kind < rkNip || kind > rkBankAccount)
        return {};
    const QString digits = DigitsOnly(value);
    if (digits == value)
        return {true, false};
    const KindTexts texts = TextsOf(kind);
    if (!ConfirmMsg(ui, texts.Untidy))
        return {false, true};
    value = digits;
    if (digits.isEmpty()) {
        ErrorMsg(ui, texts.Missing);
        return {false, true};
    }
    return {true, false};
}

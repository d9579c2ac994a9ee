/*
 * Offers the credential choice, certificate or token, from a constant table whose ids 1 and 2 are
 * added in that order through the helper shared with the context type frame.
 */
#include "Ksef2CredentialTypeFrame.h"

#include "Ksef2ContextTypeFrame.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Ksef2DictionaryEntry kCredentialTypes[] = {
    {1, "KSEFCREDENTIALTYPE_CERTIFICATE", u"certyfikat"},
    {2, "KSEFCREDENTIALTYPE_TOKEN", u"token"},
};

} // namespace

TKsef2CredentialTypeFrame::TKsef2CredentialTypeFrame(QWidget* parent)
    : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"CredentialTypeFrame"_s);
    Reload(false);
}

void TKsef2CredentialTypeFrame::FillOptions()
{
    FillKsef2Dictionary(*this, kCredentialTypes, std::size(kCredentialTypes));
}

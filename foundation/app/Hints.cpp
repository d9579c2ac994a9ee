#include "Hints.h"

#include "AppSettings.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

struct HintPage
{
    THint Hint;
    bool TMySettingsValues::*Flag;
    const char16_t* Page;
};

constexpr HintPage kPages[] = {
    {THint::Welcome, &TMySettingsValues::ShowWelcomeScreen, u"welcome.html"},
    {THint::TR, &TMySettingsValues::ShowTRHint, u"tr.html"},
    {THint::FV, &TMySettingsValues::ShowFVHint, u"fv.html"},
    {THint::Backup, &TMySettingsValues::ShowBackupHint, u"backup.html"},
};

} // namespace

bool ShowHint(THint hint, TMySettings& settings, const QString& hintsDirectory, TipWindow& window)
{
    for (const HintPage& page : kPages) {
        if (page.Hint != hint)
            continue;
        bool& flag = settings.*page.Flag;
        if (!flag)
            return false;
        window.SetURL(QUrl::fromLocalFile(hintsDirectory + QString::fromUtf16(page.Page)).toString());
        flag = window.ShowTip() == 1;
        return true;
    }
    return false;
}

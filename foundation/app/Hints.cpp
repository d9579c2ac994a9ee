#include "Hints.h"

#include "AppSettings.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

struct HintPage
{
    THint Hint;
    bool MySettingsValues::*Flag;
    const char16_t* Page;
};

constexpr HintPage kPages[] = {
    {THint::Welcome, &MySettingsValues::ShowWelcomeScreen, u"welcome.html"},
    {THint::TR, &MySettingsValues::ShowTRHint, u"tr.html"},
    {THint::FV, &MySettingsValues::ShowFVHint, u"fv.html"},
    {THint::Backup, &MySettingsValues::ShowBackupHint, u"backup.html"},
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
        window.SetURL(
            QUrl::fromLocalFile(hintsDirectory + QString::fromUtf16(page.Page)).toString());
        flag = window.ShowTip() == 1;
        return true;
    }
    return false;
}

bool ShowStartupHint(TMySettings& settings, const QString& hintsDirectory, TipWindow& welcomeWindow,
                     TipWindow& tipWindow)
{
    return ShowHint(THint::Welcome, settings, hintsDirectory, welcomeWindow) ||
           ShowHint(THint::FV, settings, hintsDirectory, tipWindow) ||
           ShowHint(THint::TR, settings, hintsDirectory, tipWindow);
}

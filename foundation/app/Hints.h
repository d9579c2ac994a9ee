#pragma once

#include <QString>

class TMySettings;

// A window that shows one local HTML page modally: 1 when closed normally, 2 when the user
// asked not to see the page again.
class TipWindow
{
public:
    virtual ~TipWindow() = default;
    virtual void SetURL(const QString& url) = 0;
    virtual int ShowTip() = 0;
};

// The main program's hint pages, each shown until the user asks not to see it again. The flag
// changes only in memory; it reaches lg.ini with the next save.
enum class THint
{
    Welcome,
    TR,
    FV,
    Backup
};

// True when the page was shown; false (showing nothing) when its flag is off. Pages lie in
// hintsDirectory (with a trailing "/").
bool ShowHint(THint hint, TMySettings& settings, const QString& hintsDirectory, TipWindow& window);

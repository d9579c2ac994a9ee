// A storage-library stand-in: it carries its own identity object, as billvault.so and
// stockvault.so do, and reports it to the host that loads it.
#include "AppCommons.h"
#include "Export.h"

#include <algorithm>

TDeliverable ThisDeliverable()
{
    return TDeliverable::Stockvault;
}

extern "C" LG_EXPORT const void* Probe_MyApp() noexcept
{
    return &MyApp();
}

// 0 Title, 1 FileVersion, 2 Directory, 3 IniFile; the text's length, copied up to size units.
extern "C" LG_EXPORT int Probe_Text(int which, char16_t* buffer, int size) noexcept
{
    const TMyApplication& app = MyApp();
    const QString texts[] = {app.Title(), app.FileVersion(), app.Directory(), app.IniFile()};
    if (which < 0 || which > 3)
        return -1;
    const QString& text = texts[which];
    std::copy_n(text.utf16(), std::min<qsizetype>(text.size(), size), buffer);
    return int(text.size());
}

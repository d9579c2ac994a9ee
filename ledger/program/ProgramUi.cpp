#include "ProgramUi.h"

#include <QGuiApplication>

#include <cstdio>

int TProgramUi::MessageBox(const QString& text, unsigned flags, const QString& caption)
{
    if (QGuiApplication::platformName() != u"offscreen")
        return QtUiServices::MessageBox(text, flags, caption);
    const int answer = LayoutOfMessageBox(flags).Default;
    std::fprintf(stderr, "%s: %s [%d]\n",
                 qUtf8Printable(caption.isEmpty() ? ProgramTitle() : caption), qUtf8Printable(text),
                 answer);
    std::fflush(stderr);
    return answer;
}

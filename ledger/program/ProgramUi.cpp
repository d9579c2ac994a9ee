/*
 * Hands message boxes and save dialogs to the Qt services when there is a screen, and otherwise
 * writes them to standard error and answers at once.
 */
#include "ProgramUi.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

bool WithoutScreen()
{
    return QGuiApplication::platformName() == u"offscreen";
}

} // namespace

int TProgramUi::AskMessage(const QString& text, unsigned flags, const QString& caption)
{
    if (!WithoutScreen())
        return QtUiServices::AskMessage(text, flags, caption);
    // The answer comes from the same flags that would lay out the real box.
    const int answer = LayoutOfMessageBox(flags).Default;
    std::fprintf(stderr, "%s: %s [%d]\n",
                 qUtf8Printable(caption.isEmpty() ? ProgramTitle() : caption), qUtf8Printable(text),
                 answer);
    std::fflush(stderr);
    return answer;
}

std::optional<FileDialogResult> TProgramUi::AskSaveFile(const FileDialogRequest& request)
{
    if (!WithoutScreen())
        return QtUiServices::AskSaveFile(request);
    std::fprintf(stderr, "%s: %s [%s]\n", qUtf8Printable(ProgramTitle()),
                 qUtf8Printable(request.FileName), "cancel");
    std::fflush(stderr);
    // An empty result tells the caller that no file was chosen.
    return std::nullopt;
}

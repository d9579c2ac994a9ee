#pragma once

#include "QtUiServices.h"

// The program's desktop services. Without a screen (the offscreen platform) no one can answer
// a message box: its text goes to the standard error stream and the box answers its default
// button, so that the program neither hangs nor loses the message; a save dialog, named by the
// file name it offers, is cancelled.
class TProgramUi : public QtUiServices
{
public:
    using QtUiServices::QtUiServices;

protected:
    int AskMessage(const QString& text, unsigned flags, const QString& caption) override;
    std::optional<FileDialogResult> AskSaveFile(const FileDialogRequest& request) override;
};

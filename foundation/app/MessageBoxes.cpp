#include "MessageBoxes.h"

#include "AppCommons.h"
#include "UiServices.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

int MsgBox(UiServices& ui, const QString& text, unsigned flags)
{
    // An hourglass left by a long operation must not stay over a box that waits for the user.
    ArrowCursor arrow(ui);
    return ui.MessageBox(text, flags, MyApp().Title());
}

void ErrorMsg(UiServices& ui, const QString& text)
{
    MsgBox(ui, text, MessageFlags::kIconError);
}

void WarnMsg(UiServices& ui, const QString& text)
{
    MsgBox(ui, text, MessageFlags::kIconWarning);
}

void NotifyMsg(UiServices& ui, const QString& text)
{
    MsgBox(ui, text, MessageFlags::kIconInformation);
}

bool ConfirmMsg(UiServices& ui, const QString& text)
{
    return MsgBox(ui, text, MessageFlags::kYesNo | MessageFlags::kIconQuestion) == kIdYes;
}

bool ConfirmDeleteMsg(UiServices& ui, const QString& text)
{
    return MsgBox(ui, text,
                  MessageFlags::kYesNo | MessageFlags::kIconQuestion |
                      MessageFlags::kDefaultButton2) == kIdYes;
}

bool ConfirmDoubtfulMsg(UiServices& ui, const QString& text)
{
    return MsgBox(ui, text,
                  MessageFlags::kYesNo | MessageFlags::kIconWarning |
                      MessageFlags::kDefaultButton2) == kIdYes;
}

void FileSavedMsg(UiServices& ui, const QString& path)
{
    const QFileInfo file(path);
    ArrowCursor arrow(ui);
    if (ui.InformWithAction(
            u"Plik został zapisany:\n%1"_s.arg(QDir::toNativeSeparators(file.absoluteFilePath())),
            u"Otwórz folder"_s, MyApp().Title()))
        ui.ShellOpen(file.absolutePath());
}

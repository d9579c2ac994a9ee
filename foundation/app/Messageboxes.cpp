#include "Messageboxes.h"

#include "AppCommons.h"
#include "UiServices.h"

int MsgBox(UiServices& ui, const QString& text, unsigned flags)
{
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

#pragma once

#include "SettingsPageWnd.h"

// "Billwise - ustawienia": the invoicing program's folder.
class TFvSettingsWnd : public TSettingsPageWnd
{
    Q_OBJECT
public:
    TFvSettingsWnd(UiServices& ui, const PageMaker& makePage, QWidget* parent = nullptr);
};

#pragma once

#include "SettingsPageWnd.h"

// "Billwise - ustawienia": the invoicing program's folder.
class TFvSettingsWnd : public TSettingsPageWnd
{
    Q_OBJECT
public:
    explicit TFvSettingsWnd(const PageMaker& makePage, QWidget* parent = nullptr);
};

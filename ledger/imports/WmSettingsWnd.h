#pragma once

#include "SettingsPageWnd.h"

// "Varsona Stockroom - ustawienia": the sales-and-warehouse server's address, port and TLS
// choice, the settings of the import from it.
class TWmSettingsWnd : public TSettingsPageWnd
{
    Q_OBJECT
public:
    TWmSettingsWnd(UiServices& ui, const PageMaker& makePage, QWidget* parent = nullptr);
};

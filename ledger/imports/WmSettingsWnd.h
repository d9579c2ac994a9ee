#pragma once

#include "SettingsPageWnd.h"

// "Varsona Stockroom - ustawienia": the sales-and-warehouse server's address and port, the only
// settings of the import from it (which always connects without TLS).
class TWmSettingsWnd : public TSettingsPageWnd
{
    Q_OBJECT
public:
    explicit TWmSettingsWnd(const PageMaker& makePage, QWidget* parent = nullptr);
};

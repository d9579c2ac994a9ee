#pragma once

#include "BaseForm.h"

class QPushButton;
class TMySettings;
class TSettingsPageKsef;
class UiServices;

// "Ustawienia KSeF": the KSeF settings page alone, opened from the import wizard.
class TKsefSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    TKsefSettingsWnd(TMySettings& settings, UiServices& ui, QWidget* parent = nullptr);

    virtual void LoadSettings();
    virtual void SaveSettings();

    QWidget* SettingsPanel;
    QWidget* BottomPanel;
    QPushButton* BOK;
    QPushButton* BCancel;
    TSettingsPageKsef* FPage;
};

#pragma once

#include "BaseForm.h"

// One page of a settings dialog: a whole window embedded in the dialog, so that it is laid out
// and given its texts like any window. Its caption is the page title.
class TAppSettingsFrame : public TBaseForm
{
    Q_OBJECT
public:
    explicit TAppSettingsFrame(QWidget* parent = nullptr);

    // A page that finds a wrong value tells the user and answers false.
    virtual bool Validate() { return true; }
    // Shows the current settings in the controls.
    virtual void LoadSettings() = 0;
    // Writes the controls into the settings object; writing the settings file is the caller's.
    virtual void SaveSettings() = 0;
    // The dialog places the page.
    void CenterOnDesktop() override {}
};

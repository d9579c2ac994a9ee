#pragma once

#include "AppSettingsWndBase.h"

class TMySettings;
class TSeqNoTemplatesWnd;

// The settings window of the main program over the process's settings object (or the one a
// test lends). OK writes every page into it; writing the settings file is the caller's.
class TAppSettingsWnd : public TAppSettingsWndBase
{
    Q_OBJECT
public:
    explicit TAppSettingsWnd(UiServices& ui, QWidget* parent = nullptr);
    // templates is the numbering-templates window the documents page opens.
    TAppSettingsWnd(UiServices& ui, TMySettings& settings, TSeqNoTemplatesWnd& templates,
                    QWidget* parent = nullptr);
    void CreatePages() override;
    // A field holding a refused text stops OK on its page, named, before any page is saved.
    bool ValidatePages() override;

private:
    void Widen(int width);

    UiServices& FUi;
    TMySettings& FSettings;
    TSeqNoTemplatesWnd& FTemplates;
};

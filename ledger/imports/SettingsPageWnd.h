#pragma once

#include "BaseForm.h"

#include <functional>

class QPushButton;
class QWidget;
class TAppSettingsFrame;
class UiServices;

// A window around one settings page of the program: the page shows the settings when the
// window shows, stores them on OK; Cancel stores nothing. Writing the settings file is the
// caller's.
class TSettingsPageWnd : public TBaseForm
{
    Q_OBJECT
public:
    // makePage builds the page inside the given panel.
    using PageMaker = std::function<TAppSettingsFrame*(QWidget* panel)>;
    TSettingsPageWnd(UiServices& ui, const PageMaker& makePage, QWidget* parent = nullptr);

    void FormShow();
    void BOKClick();
    void BCancelClick() { done(2); }

    QWidget* Panel;
    QPushButton* BCancel;
    QPushButton* BOK;
    TAppSettingsFrame* Page;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { done(2); }
};

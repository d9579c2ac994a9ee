#pragma once

#include <QDialog>

class QMenu;

// The base of the suite's windows: hooks around receiving texts and around a change of the main
// window's view mode, centring, bringing back to the front and an explicit popup parent.
class TBaseForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);

    bool DynamicPopup() const { return FDynamicPopup; }
    void SetDynamicPopup(bool value) { FDynamicPopup = value; }

    // Called by the language library around applying the window's texts.
    virtual void OnBeforeShellLoad() {}
    virtual void OnShellLoaded() {}
    // Called by the open-window registry around a change of the view mode.
    virtual void OnBeforeXDIChange() {}
    virtual void OnXDIChanged() {}
    virtual void MakeActive();
    virtual void CenterOnDesktop();
    // Owns the window by parent (a window with no parent is top-level); parent stays the owner's.
    virtual void InitializeDynamicPopup(QWidget* parent);
    virtual void UninitializeDynamicPopup();

    // The nearest enclosing window of control (the control itself excluded), or null.
    static QWidget* FindParentForm(QWidget* control);
    static TBaseForm* FindParentBaseForm(QWidget* control);
    // Pops menu up below control, left edges aligned.
    static void ShowButtonMenu(QWidget* control, QMenu* menu);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool FDynamicPopup = false;
    bool FCentred = false;
};

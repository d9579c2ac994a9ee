#pragma once

#include "XDIHost.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QMdiArea;
class UiServices;

// The application object as the open-window registry sees it: the program's windows in the
// order they were made (the main window first), the list windows the registry opens on demand
// and the main frame's MDI client area. A list window it makes is its own: top-level in simple
// view, an MDI child of the frame in advanced view.
class TApplicationWindows final : public TXDIHost
{
public:
    explicit TApplicationWindows(UiServices& ui);
    ~TApplicationWindows() override;

    // Lent; the registry calls its view-mode hooks like any other window's.
    void AddWindow(QWidget* window);
    void SetMdiArea(QMdiArea* area) { FMdiArea = area; }

    int ComponentCount() const override;
    bool IsBaseForm(int index) const override;
    void CallBeforeXDIChange(int index) override;
    void CallXDIChanged(int index) override;
    TXDIListWindow* ListWindowAt(int index) const override;
    TXDIListWindow* CreateForm(const TXDIWindowClass& instanceClass) override;
    void DestroyForm(TXDIListWindow* window) override;
    void ApplyLanguageTexts(TXDIListWindow* window) override;
    QSize MdiClientSize() const override;
    ScreenMetrics Metrics() const override;

private:
    struct Component
    {
        QPointer<QWidget> Window;
        TXDIListWindow* List = nullptr; // the same object, when it is a list window
        bool Owned = false;
    };
    // Windows freed elsewhere (an MDI child closed by the user) leave the list.
    void Prune() const;

    UiServices& FUi;
    QMdiArea* FMdiArea = nullptr; // lent by the main window
    mutable std::vector<Component> FComponents;
};

// The program's application object; null before the program made one.
TApplicationWindows* ApplicationWindows();
void SetApplicationWindows(TApplicationWindows* windows);

#pragma once

#include "UiServices.h"

#include <QSize>
#include <QString>

#include <functional>

// What the open-window registry needs of a list window it opens. The list-window base
// implements it; tests use plain objects.
class TXDIListWindow
{
public:
    virtual ~TXDIListWindow() = default;

    virtual bool OpenedByXDI() const = 0;
    virtual void SetOpenedByXDI(bool value) = 0;
    // Takes the frame style and the controls of the registry's current view mode.
    virtual void ApplyXDIMode() = 0;
    virtual QString GetWindowCaption() const = 0;
    virtual void RunQuery() = 0;
    virtual void ReloadResults() = 0;
    // Restores the window when minimised and brings it to the front.
    virtual void MakeActive() = 0;
    // Returns when the user has closed the window.
    virtual void ShowModal() = 0;
    virtual bool IsVisible() const = 0;
    // Asks the window to close; its close query may refuse.
    virtual void Close() = 0;
    virtual QSize Size() const = 0;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
};

// Makes a new list window; the host's application object owns it.
using TXDIWindowClass = std::function<TXDIListWindow*()>;

// The window menu of advanced view: entries by number (from 1), each clicked through
// TXDI::MenuItemClick.
class TXDIMenu
{
public:
    virtual ~TXDIMenu() = default;
    virtual int AddItem(const QString& caption) = 0;
    virtual void SetItemCaption(int item, const QString& caption) = 0;
    virtual void RemoveItem(int item) = 0;
};

// The application object as the registry sees it: the components it owns, in index order,
// the making and freeing of list windows, language texts and the main frame's client area.
class TXDIHost
{
public:
    virtual ~TXDIHost() = default;

    virtual int ComponentCount() const = 0;
    // Whether component index is a base window (every window receives the view-mode hooks).
    virtual bool IsBaseForm(int index) const = 0;
    virtual void CallBeforeXDIChange(int index) = 0;
    virtual void CallXDIChanged(int index) = 0;
    // The list window at index, or null when the component is none.
    virtual TXDIListWindow* ListWindowAt(int index) const = 0;

    // Creates the window; the host owns it and lists it among its components.
    virtual TXDIListWindow* CreateForm(const TXDIWindowClass& instanceClass) = 0;
    // Frees the window now; it leaves the components.
    virtual void DestroyForm(TXDIListWindow* window) = 0;
    // Applies the active language texts to the window.
    virtual void ApplyLanguageTexts(TXDIListWindow* window) = 0;
    // The size of the main frame's MDI client window.
    virtual QSize MdiClientSize() const = 0;
    virtual ScreenMetrics Metrics() const = 0;
};

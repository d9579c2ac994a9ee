#pragma once

#include "CommonContainer.h"
#include "XDIHost.h"

#include <cstdint>
#include <functional>

// The process-wide registry of the list windows that the program opens on demand, and the
// keeper of the view mode: 0 simple view (list windows are modal top-level windows, hidden when
// closed and reused), 1 advanced view (MDI children, freed when closed, each listed in the
// window menu).
class TXDI
{
public:
    struct TFormData
    {
        TXDIListWindow* Form = nullptr; // not owned
        int MenuItem = 0;               // entry of the window menu; 0 for none
        TXDIListWindow** Reference = nullptr;
    };
    using TFormCreatedEvent = std::function<void(TXDIListWindow* window, int argument)>;

    static constexpr std::uint8_t kSimpleView = 0;
    static constexpr std::uint8_t kAdvancedView = 1;

    explicit TXDI(TXDIHost* host = nullptr) : FHost(host) {}
    virtual ~TXDI() = default;
    TXDI(const TXDI&) = delete;
    TXDI& operator=(const TXDI&) = delete;

    void SetHost(TXDIHost* host) { FHost = host; }
    TXDIHost* Host() const { return FHost; }

    virtual void SetMode(int newMode);
    // Null when the window is not registered.
    virtual TFormData* FindFormData(const TXDIListWindow* window) const;
    // The window menu's click on item.
    virtual void MenuItemClick(int item);
    virtual void AddMenuItem(TFormData* entry);
    // Opens a list window: created on first opening, shown as the view mode demands.
    virtual void ShowForm(const TXDIWindowClass& instanceClass, TXDIListWindow** reference,
                          int argument);
    // Advanced view: every registered window reruns its query.
    virtual void RefreshForms();
    virtual void UpdateCaption(const TXDIListWindow* window, const QString& caption);
    virtual void RemoveForm(const TXDIListWindow* window);
    // Advanced view: closes every registered window; false when one refuses, which leaves it
    // and the windows after it open. Callers must not go on as if all were closed then.
    [[nodiscard]] virtual bool CloseAll();

    // Whether mode is in a set of view modes (bit n = mode n; only modes 0 and 1 count).
    static bool InModes(std::uint8_t modes, int mode);

    int Mode = 0;
    CommonContainer<TFormData> Forms;
    TXDIMenu* WindowMenu = nullptr;
    TFormCreatedEvent OnFormCreated;
    const std::uint8_t AdvancedViewModes = 1u << kAdvancedView;
    const std::uint8_t SimpleViewModes = 1u << kSimpleView;
    bool Initialized = false;

private:
    TXDIHost& RequiredHost();
    // Places a new window in advanced view inside the main frame's client area.
    void FitIntoClient(TXDIListWindow& window);

    TXDIHost* FHost;
};

// The single registry.
TXDI* XDI();

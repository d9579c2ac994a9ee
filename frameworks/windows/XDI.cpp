/*
 * Keeps the registry of open list windows and shows them modally in mode 0 or as active windows of
 * a client area, listed in the window menu, in mode 1. ShowForm creates a window or reuses the one
 * its caller's pointer holds, and records that pointer so that it can be set to null when the
 * window goes. The work on real windows is left to FHost, which must be set before SetMode or
 * ShowForm runs.
 */
#include "XDI.h"

#include "Exception.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXDI* XDI()
{
    static TXDI registry;
    return &registry;
}

bool TXDI::InModes(std::uint8_t modes, int mode)
{
    // Bit n stands for mode n: modes = 2 accepts mode 1 but not mode 0.
    return (mode == 0 || mode == 1) && (modes & (1u << mode)) != 0;
}

TXDIHost& TXDI::RequiredHost()
{
    if (!FHost)
        throw Exception(u"The open-window registry has no application host."_s);
    return *FHost;
}

void TXDI::SetMode(int newMode)
{
    // The first call goes through even if newMode equals the starting Mode, so the windows are
    // told of the mode at least once.
    if (newMode == Mode && Initialized)
        return;
    Initialized = true;
    TXDIHost& host = RequiredHost();
    for (int i = 0; i < host.ComponentCount();) {
        if (host.IsBaseForm(i))
            host.CallBeforeXDIChange(i);
        TXDIListWindow* window = host.ListWindowAt(i);
        if (!window || !window->OpenedByXDI()) {
            ++i;
            continue;
        }
        // RemoveForm clears the caller's pointer only in mode 1; without this, a pointer from mode
        // 0 would outlive its window.
        if (TFormData* entry = FindFormData(window); entry && entry->Reference)
            *entry->Reference = nullptr;
        RemoveForm(window);
        // In mode 0 RemoveForm keeps the entry, so it is deleted here; after mode 1 the search
        // finds nothing.
        if (TFormData* entry = FindFormData(window))
            Forms.Delete(entry);
        // The destroyed window leaves the components: the same index holds the next one.
        host.DestroyForm(window);
    }
    // Set only after the old windows are gone, because RemoveForm acts by the mode they were
    // opened in.
    Mode = newMode;
    for (int i = 0; i < host.ComponentCount(); ++i)
        if (host.IsBaseForm(i))
            host.CallXDIChanged(i);
}

TXDI::TFormData* TXDI::FindFormData(const TXDIListWindow* window) const
{
    for (int i = 0; i < Forms.Count(); ++i)
        if (Forms.Item(i)->Form == window)
            return Forms.Item(i);
    return nullptr;
}

void TXDI::MenuItemClick(int item)
{
    // 0 marks an entry without a menu item, so searching for it would activate an unrelated
    // window.
    if (item == 0)
        return;
    for (int i = 0; i < Forms.Count(); ++i)
        if (Forms.Item(i)->MenuItem == item) {
            Forms.Item(i)->Form->MakeActive();
            return;
        }
}

void TXDI::AddMenuItem(TFormData* entry)
{
    if (WindowMenu && Mode == 1)
        entry->MenuItem = WindowMenu->AddItem(entry->Form->GetWindowCaption());
    else
        entry->MenuItem = 0;
}

void TXDI::ShowForm(const TXDIWindowClass& instanceClass, TXDIListWindow** reference, int argument)
{
    if (!reference)
        return;
    TXDIHost& host = RequiredHost();
    TXDIListWindow* window = *reference;
    TFormData* entry = nullptr;
    const bool created = window == nullptr;
    if (created) {
        window = host.CreateForm(instanceClass);
        *reference = window;
        window->SetOpenedByXDI(true);
        window->ApplyXDIMode();
        auto data = std::make_unique<TFormData>();
        data->Form = window;
        data->Reference = reference;
        AddMenuItem(data.get());
        // Taken before the move below empties data; the entry itself stays where it is.
        entry = data.get();
        Forms.Add(std::move(data));
        if (OnFormCreated)
            OnFormCreated(window, argument);
    } else {
        entry = FindFormData(window);
    }
    // In mode 0 a reused window is queried again at each showing; in mode 1 it is only brought
    // forward with the results it has.
    if (created || Mode == 0) {
        host.ApplyLanguageTexts(window);
        // The menu item was added before the language texts were applied, so its caption may be
        // outdated.
        if (entry && entry->MenuItem && WindowMenu)
            WindowMenu->SetItemCaption(entry->MenuItem, window->GetWindowCaption());
        window->RunQuery();
        window->ReloadResults();
    }
    if (Mode == 1 && created)
        FitIntoClient(*window);
    if (Mode == 0)
        window->ShowModal();
    else if (Mode == 1)
        window->MakeActive();
}

// Shrinks the window to leave room for scroll bars, then centres it. With a client of 1000 x 700
// and bars of 17, a window of 1200 x 600 becomes 983 x 600 at left 8, top 50.
void TXDI::FitIntoClient(TXDIListWindow& window)
{
    const TXDIHost& host = RequiredHost();
    const QSize client = host.MdiClientSize();
    const ScreenMetrics metrics = host.Metrics();
    const int w = client.width();
    const int h = client.height();
    int width = window.Size().width();
    int height = window.Size().height();
    if (h - metrics.ScrollBarHeight < height)
        height = h - metrics.ScrollBarHeight;
    if (w - metrics.ScrollBarWidth < width)
        width = w - metrics.ScrollBarWidth;
    const int top = std::max(0, (h - height) / 2);
    const int left = std::max(0, (w - width) / 2);
    window.SetBounds(left, top, width, height);
}

void TXDI::RefreshForms()
{
    if (Mode != 1)
        return;
    for (int i = 0; i < Forms.Count(); ++i) {
        TXDIListWindow* window = Forms.Item(i)->Form;
        if (window->OpenedByXDI()) {
            window->RunQuery();
            window->ReloadResults();
        }
    }
}

void TXDI::UpdateCaption(const TXDIListWindow* window, const QString& caption)
{
    const TFormData* entry = FindFormData(window);
    if (entry && entry->MenuItem && WindowMenu)
        WindowMenu->SetItemCaption(entry->MenuItem, caption);
}

void TXDI::RemoveForm(const TXDIListWindow* window)
{
    TFormData* entry = FindFormData(window);
    if (!entry)
        return;
    if (entry->MenuItem) {
        if (WindowMenu)
            WindowMenu->RemoveItem(entry->MenuItem);
        entry->MenuItem = 0;
    }
    // In mode 0 the entry and the caller's pointer stay, so the next ShowForm reuses the window.
    if (Mode == 1) {
        if (entry->Reference)
            *entry->Reference = nullptr;
        Forms.Delete(entry);
    }
}

bool TXDI::CloseAll()
{
    // In simple view closing keeps the entries, so there is nothing this could empty.
    if (Mode != 1)
        return true;
    // Takes the first entry each time, since closing a window may already have removed its entry
    // and shifted the rest.
    while (Forms.Count() > 0) {
        TXDIListWindow* window = Forms.Item(0)->Form;
        if (window->IsVisible())
            window->Close();
        // The entry is looked up first, so a window no longer registered is not touched. One still
        // visible refused to close, which ends the whole run.
        if (FindFormData(window) && window->IsVisible())
            return false;
        RemoveForm(window);
    }
    return true;
}

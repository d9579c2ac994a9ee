#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class BookMonthsBaseWnd;
class BookWindows;
class QComboBox;

// Pictures of the book windows for a look by eye: the books list, the book window over a filled
// month in the book and the VAT view, and the booking dialogs. Stores a sample book of the
// current year in the open data set first, so it is meant for a scratch data set only.
bool CaptureBookScreens(BookWindows& windows, const QString& folder);

// The books list of kind (1 books, 2 lump-sum records) over the stored records.
bool CaptureBooksList(BookWindows& windows, int kind, const QString& folder, const QString& name);
// The working window over record id in its own view, then in the VAT view (picked in
// viewOptions and applied by viewChanged), and back in its own view.
bool CaptureMonthsWindow(BookMonthsBaseWnd& wnd, std::uint32_t id, QComboBox& viewOptions,
                         const std::function<void()>& viewChanged, const QString& folder,
                         const QString& name, const QString& vatViewName);
// The "Dodaj nowy wpis" menu of the window's month after the one shown (left at the index of
// the months list; the month not opened yet), picked and applied by monthSelected; the month
// shown is picked again afterwards.
bool CaptureNewEntryMenuOfNextMonth(BookMonthsBaseWnd& wnd,
                                    const std::function<void()>& monthSelected,
                                    const QString& folder, const QString& name);

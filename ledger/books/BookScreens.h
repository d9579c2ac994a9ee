#pragma once

#include <QString>

class BookWindows;

// Pictures of the book windows for a look by eye: the books list, the book window over a filled
// month in the book and the VAT view, and the booking dialogs. Stores a sample book of the
// current year in the open data set first, so it is meant for a scratch data set only.
bool CaptureBookScreens(BookWindows& windows, const QString& folder);

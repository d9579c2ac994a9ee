#pragma once

#include <QString>

class TLG1260VR26;

// Writes pictures of the main window in both views, of every settings page and of every company
// window into folder (made when missing), for a look at layouts without clicking through them.
// The view mode in force before comes back afterwards. False when a picture could not be written.
bool CaptureScreens(TLG1260VR26& mainWindow, const QString& folder);

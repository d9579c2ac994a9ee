#pragma once

class QString;
class QWidget;

// Lets pending layout and paint events run, so that a grabbed window shows its final layout.
void SettleEvents();

// Writes a window already on screen, as it is, to folder/name.png once it settled. False when
// the picture could not be written.
bool SaveShownWindowPicture(QWidget& window, const QString& folder, const QString& name);

// Shows window, lets it settle, writes it to folder/name.png and hides it again. False when the
// picture could not be written.
bool SaveWindowPicture(QWidget& window, const QString& folder, const QString& name);

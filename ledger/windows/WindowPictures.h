#pragma once

class QString;
class QWidget;

// Lets pending layout and paint events run, so that a grabbed window shows its final layout.
void SettleEvents();

// Shows window, lets it settle, writes it to folder/name.png and hides it again. False when the
// picture could not be written.
bool SaveWindowPicture(QWidget& window, const QString& folder, const QString& name);

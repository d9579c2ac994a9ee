#pragma once

// Qt's own texts (buttons of its dialogs, the file and print dialogs) in Polish, as the
// program's are; false when the system has no Qt translations. Every program of the suite
// calls it once its application object exists; a second call keeps the texts.
bool InstallQtPolishTexts();

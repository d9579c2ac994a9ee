#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;

// The key a caption's single "&" marks, lower-cased; null when it has none ("&&" is a plain &).
QChar MnemonicOf(const QString& caption);

// The captions of one menu with a mnemonic each where a letter is free: a caption's own mark
// stays; otherwise the first free letter that starts a word, else any free letter, Latin letters
// before Polish ones (Alt with a Polish letter is AltGr on a Polish keyboard). No key twice.
QStringList WithMnemonics(const QStringList& captions);

// Every menu of the bar and its submenus, the bar's own titles included.
void AssignMenuMnemonics(QMenuBar& bar);
void AssignMenuMnemonics(QMenu& menu);

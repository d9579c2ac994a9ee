#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Guilingo {

class LanguageShell;

// The caller's arguments, copied in order; a null array or a count of 0 gives none.
using TArgsList = QStringList;
TArgsList ArgsFromWide(const char16_t* const* args, unsigned count);
TArgsList ArgsFromAnsi(const char* const* args, unsigned count);

// Display form of a text-form value: "%%" becomes "%" and each "%s", from the left, takes the
// next argument; "%s" beyond the last argument stays.
QString ApplyArguments(const QString& text, const TArgsList& args);

// Text of key in section (following "$include"), with the arguments put in; empty when absent.
QString GetText(const LanguageShell& shell, const QByteArray& section, const QByteArray& key,
                const TArgsList& args);
// String-table text of the resource module, decoded as a raw value, with the arguments put in.
QString GetResourceText(int id, const TArgsList& args);

// Lists are items each ended by ";": text after the last ";" is no item, ";;" holds an empty one.
QStringList ListItems(const QString& list);
QString GetListItem(const LanguageShell& shell, const QByteArray& section, const QByteArray& key,
                    unsigned index);
int GetListItemIndex(const LanguageShell& shell, const QByteArray& section, const QByteArray& key,
                     const QString& item);
int GetListItemCount(const LanguageShell& shell, unsigned section, const QByteArray& key);

} // namespace Guilingo

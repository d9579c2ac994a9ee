#pragma once

#include "Exception.h"
#include "UnreadableText.h"

#include <QStringList>
#include <QVariant>

#include <utility>

class QObject;

// The reading of a list model's cells for Qt's views, which take no exception: a value that
// cannot be read (stored data damaged, or crafted past the reach of its type) shows as
// kUnreadableCell, as nothing in any other role than the text, and the user is told once for the
// model, after the painting that found it.
class TUnreadableCells
{
public:
    // How the user is told text about where (the model): the window base installs the telling
    // through the services of the model's window. Without one nobody is told.
    using Teller = void (*)(const QObject* where, const QString& text);
    static void SetTeller(Teller teller);

    explicit TUnreadableCells(const QObject& model) : FModel(model) {}

    // What read gives for a cell in role, or the unreadable cell's.
    template <typename Reader> QVariant Read(int role, Reader&& read) const
    {
        try {
            return std::forward<Reader>(read)();
        } catch (const Exception& e) {
            return Unreadable(role, e);
        }
    }

    // What read gives for a cell's text, or the unreadable cell's text (told as Read tells).
    template <typename Reader> QString Text(Reader&& read) const
    {
        try {
            return std::forward<Reader>(read)();
        } catch (const Exception& e) {
            return Unreadable(Qt::DisplayRole, e).toString();
        }
    }

    // For a list filled with texts made elsewhere, lines saying which of its records hold values
    // shown as kUnreadableCell: told after the painting, once for each new set of lines.
    void TellRecords(const QStringList& lines);

private:
    QVariant Unreadable(int role, const Exception& error) const;
    void TellLater(const QString& text) const;

    const QObject& FModel;
    mutable bool FTold = false;
    QStringList FToldLines;
};

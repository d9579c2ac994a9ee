#include "UnreadableCells.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

TUnreadableCells::Teller gTeller = nullptr;

} // namespace

void TUnreadableCells::SetTeller(Teller teller)
{
    gTeller = teller;
}

QVariant TUnreadableCells::Unreadable(int role, const Exception& error) const
{
    if (!FTold && gTeller) {
        FTold = true;
        QString text = u"Lista zawiera wartości, których nie można odczytać (uszkodzone dane albo "
                       u"wartość spoza zakresu); pokazano je jako „%1”."_s.arg(
                           QString::fromUtf16(kUnreadableCell));
        if (!error.Message().isEmpty())
            text += u"\n\nSzczegóły techniczne: "_s + error.Message();
        TellLater(text);
    }
    return role == Qt::DisplayRole ? QVariant(QString::fromUtf16(kUnreadableCell)) : QVariant();
}

void TUnreadableCells::TellRecords(const QStringList& lines)
{
    if (lines.isEmpty() || lines == FToldLines || !gTeller)
        return;
    FToldLines = lines;
    TellLater(u"Nie można odczytać niektórych zapisanych wartości (uszkodzone dane albo wartość "
              u"spoza zakresu); pokazano je jako „%1”:"_s.arg(QString::fromUtf16(kUnreadableCell)) +
              u"\n– "_s + lines.join(u"\n– "_s));
}

void TUnreadableCells::TellLater(const QString& text) const
{
    // Not from inside the view's painting, which a message box would enter again.
    QTimer::singleShot(0, &FModel, [model = QPointer<const QObject>(&FModel), text] {
        if (model)
            gTeller(model, text);
    });
}

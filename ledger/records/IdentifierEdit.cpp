/*
 * Hooks a line edit so that finishing an edit with a mistyped NIP, REGON or PESEL brings up a
 * warning that names the kind and the number.
 */
#include "IdentifierEdit.h"

#include "MessageBoxes.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QString KindName(TIdentifierKind kind)
{
    switch (kind) {
    case TIdentifierKind::Nip:
        return u"NIP"_s;
    case TIdentifierKind::Regon:
        return u"REGON"_s;
    case TIdentifierKind::Pesel:
        break;
    }
    return u"PESEL"_s;
}

} // namespace

// The lambda holds ui by reference for as long as edit exists, so ui must outlive edit. Passing
// edit as the context ends the connection together with it.
void WarnOfMistypedIdentifier(UiServices& ui, QLineEdit& edit, TIdentifierKind kind)
{
    // Leaving the field finishes the edit only when its text changed, so one typing warns once.
    QObject::connect(&edit, &QLineEdit::editingFinished, &edit, [&ui, &edit, kind] {
        if (edit.isReadOnly() || !IsMistypedIdentifier(kind, edit.text()))
            return;
        WarnMsg(ui, u"Numer %1 %2 jest nieprawidłowy: nie zgadza się liczba cyfr lub cyfra "
                    u"kontrolna. Sprawdź, czy został wpisany poprawnie."_s.arg(
                        KindName(kind), edit.text().trimmed()));
    });
}

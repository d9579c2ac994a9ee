#include "TypedFieldsCheck.h"

#include "InputGuard.h"
#include "WindowsTestSupport.h"

#include "TypedField.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The names the windows give their accepting buttons.
constexpr const char16_t* kAcceptingButtons[] = {u"BOK",   u"BSave",      u"BNext",   u"BCreate",
                                                 u"BCalc", u"BCalculate", u"BSettle", u"BAccept"};

// Words of a label or name that say a field holds a number, an amount or a date.
const QRegularExpression& NumberWords()
{
    static const QRegularExpression words(
        u"(^|\\W)(data|kwota|kwoty|stawka|wartość|procent|kurs|cena|netto|brutto|liczba|ilość|"
        u"składka|przychód|przychody|koszty|dochód|odsetki|wynagrodzenie|zł|%)(\\W|$)"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return words;
}

const QRegularExpression& NumberNames()
{
    static const QRegularExpression names(u"(Amount|Date|Rate|Percent|Price)"_s);
    return names;
}

QString NameOf(const QWidget& window)
{
    return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                         : window.objectName();
}

QString NameOf(const QLineEdit& edit)
{
    const QString caption = FieldCaption(edit);
    return caption.isEmpty() ? edit.objectName() : u"%1 (%2)"_s.arg(caption, edit.objectName());
}

// A line edit that is part of another control (a spin box, an editable combo box).
bool PartOfAnotherControl(const QLineEdit& edit)
{
    const QWidget* parent = edit.parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent);
}

// Leaves the field as a user does: Tab, or the focus taken away where Tab has nowhere to go.
void Leave(QLineEdit& edit)
{
    QTest::keyClick(&edit, Qt::Key_Tab);
    if (edit.hasFocus())
        edit.clearFocus();
    QApplication::processEvents();
}

} // namespace

QString DescribeFindings(const std::vector<TypedFieldFinding>& findings)
{
    QStringList lines;
    for (const TypedFieldFinding& f : findings)
        lines << u"%1 / %2: %3"_s.arg(f.Window, f.Field, f.Problem);
    return lines.join(u'\n');
}

std::vector<QString> RefusalCases(const QWidget& edit)
{
    const TInputGuard* guard = TInputGuard::Of(edit);
    if (!guard)
        return {};
    switch (guard->Holds) {
    case TInputHolds::Date:
        return {u"abc"_s, u"31.06.2026"_s};
    case TInputHolds::Number: {
        std::vector<QString> cases{u"abc"_s, u"12.50"_s};
        if (guard->MaxDecimals >= 0)
            cases.push_back(u"1,"_s + u"234567890"_s.left(guard->MaxDecimals + 1));
        return cases;
    }
    case TInputHolds::Other:
        break;
    }
    return {};
}

bool PressAccepting(QWidget& window)
{
    for (const char16_t* name : kAcceptingButtons)
        for (QPushButton* button : window.findChildren<QPushButton*>(QString::fromUtf16(name)))
            if (button->window() == &window && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->accept();
        return true;
    }
    return false;
}

std::vector<TypedFieldFinding>
CheckTypedFields(QWidget& window, const std::function<bool(QWidget&)>& accept, int* fieldCount)
{
    std::vector<TypedFieldFinding> findings;
    const QString windowName = NameOf(window);
    const auto find = [&](const QString& field, const QString& problem) {
        findings.push_back({windowName, field, problem});
    };
    for (const QDoubleSpinBox* spin : window.findChildren<QDoubleSpinBox*>())
        if (spin->window() == &window)
            find(spin->objectName(), u"QDoubleSpinBox: rounds what is typed without a word"_s);
    int typedInto = 0;
    // What is typed may rebuild part of the window (a grid's cell editors): the fields gone since
    // are passed over.
    QList<QPointer<QLineEdit>> edits;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edits << edit;
    for (const QPointer<QLineEdit>& field : edits) {
        QLineEdit* edit = field.data();
        if (!edit || edit->window() != &window || PartOfAnotherControl(*edit))
            continue;
        TInputGuard* guard = TInputGuard::Of(*edit);
        if (!guard) {
            // A read-only edit shows a worked-out figure: nothing is typed there.
            const QString caption = FieldCaption(*edit);
            if (!edit->isReadOnly() && (NumberWords().match(caption).hasMatch() ||
                                        NumberNames().match(edit->objectName()).hasMatch()))
                find(NameOf(*edit), u"holds a number or a date, but without the input rule"_s);
            continue;
        }
        if (guard->Holds == TInputHolds::Date && edit->isReadOnly()) {
            find(NameOf(*edit), u"a date that cannot be typed"_s);
            continue;
        }
        const std::vector<QString> cases = RefusalCases(*edit);
        if (cases.empty() || edit->isReadOnly())
            continue;
        ShowPagesOf(*edit);
        QApplication::processEvents();
        if (!edit->isVisible() || !edit->isEnabled())
            continue;
        ++typedInto;
        const QString before = edit->text();
        for (const QString& typed : cases) {
            TypeOver(*edit, typed);
            Leave(*edit);
            if (!field)
                break;
            if (guard->Refusal().isEmpty())
                find(NameOf(*edit), u"„%1” taken as „%2”"_s.arg(typed, edit->text()));
            else if (!guard->Note())
                find(NameOf(*edit), u"„%1” refused without the reason shown"_s.arg(typed));
            guard->Restore();
        }
        if (!field)
            continue;
        // The accepting action with a refused text in the field.
        TypeOver(*edit, cases.front());
        Leave(*edit);
        if (!field || guard->Refusal().isEmpty())
            continue;
        const bool pressed = accept ? accept(window) : PressAccepting(window);
        QApplication::processEvents();
        if (!pressed) {
            find(NameOf(*edit), u"no accepting action found"_s);
        } else if (!window.isVisible()) {
            find(NameOf(*edit), u"the window accepted „%1” and closed"_s.arg(cases.front()));
            window.show();
            QApplication::processEvents();
        } else if (guard->Refusal().isEmpty() || QApplication::focusWidget() != edit) {
            find(NameOf(*edit), u"the accepting action went on past „%1”"_s.arg(cases.front()));
        }
        if (!field)
            continue;
        guard->Restore();
        if (edit->text() != before)
            edit->setText(before);
        Leave(*edit);
    }
    if (fieldCount)
        *fieldCount = typedInto;
    return findings;
}

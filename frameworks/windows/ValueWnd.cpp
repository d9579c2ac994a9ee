/*
 * Builds a prompt of one text field with OK and cancel buttons that closes with the result 1 or 2.
 * Edits lead to UpdateOKButton, which judges the text through GetValue, so the button follows the
 * same text the caller will read.
 */
#include "ValueWnd.h"
#include "NamedControls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TValueWnd::TValueWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"ValueWnd"_s);
    setWindowTitle(u"Wartość"_s);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(341, 58);
    EValue = NamedEdit(this, u"EValue"_s);
    EValue->setGeometry(8, 6, 325, 22);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setGeometry(176, 32, 75, 22);
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(258, 32, 75, 22);
    BCancel->setAutoDefault(false);
    connect(EValue, &QLineEdit::textChanged, this, &TValueWnd::EValueChange);
    connect(BOK, &QPushButton::clicked, this, &TValueWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TValueWnd::BCancelClick);
}

QString TValueWnd::GetValue() const
{
    // Blanks may belong to a password.
    return FPasswordChar ? EValue->text() : EValue->text().trimmed();
}

void TValueWnd::SetValue(const QString& value)
{
    EValue->setText(value);
}

void TValueWnd::UpdateOKButton()
{
    // Three blanks trim to nothing and disable OK unless AllowEmpty is set; with a password
    // character they count as text.
    BOK->setEnabled(!GetValue().isEmpty() || AllowEmpty);
}

char TValueWnd::GetPasswordChar() const
{
    return FPasswordChar;
}

void TValueWnd::SetPasswordChar(char value)
{
    FPasswordChar = value;
    // A nonzero character only switches masking on; the character itself is not handed to the
    // field.
    EValue->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
}

void TValueWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    EValue->setFocus();
    // SetAllowEmpty stores its flag without touching the button, so the button catches up here.
    UpdateOKButton();
}

void TValueWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (BOK->isEnabled())
            BOKClick();
        // Enter is swallowed even while OK is disabled, so the base form does not act on it.
        return;
    }
    TBaseForm::keyPressEvent(event);
}

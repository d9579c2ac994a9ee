/*
 * Gives the KSeF windows their texts, background tint and panel buttons. A missing text is
 * replaced by the caller's fall-back, and the first button added to a panel without a layout also
 * sets up that layout for the ones that follow.
 */
#include "Ksef2WindowSupport.h"

#include "GuiLingo.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;

} // namespace

QString Ksef2Text(const char* section, const char* key, const QString& fallback)
{
    const QString text = GTL_LngStrW(section, key);
    return text.isEmpty() ? fallback : text;
}

void SetKsef2Tint(QWidget& window, const QColor& tint)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, tint);
    window.setPalette(palette);
    // Qt child widgets do not fill their background by default, so the palette colour alone would
    // not show on them.
    window.setAutoFillBackground(true);
}

QPushButton* AddKsef2PanelButton(QDialog& dialog, QWidget& panel, const char* name,
                                 const QString& text, int result)
{
    auto* layout = qobject_cast<QHBoxLayout*>(panel.layout());
    if (!layout) {
        layout = new QHBoxLayout(&panel);
        layout->setContentsMargins(13, 8, 13, 13);
        layout->setSpacing(kButtonGap);
        // The stretch precedes the first button and takes the spare width, which pushes the
        // buttons to the right.
        layout->addStretch();
    }
    auto* button = new QPushButton(text, &panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setMinimumSize(kButtonWidth, kButtonHeight);
    // The dialog is also the connection's context object, so the handler cannot run after the
    // dialog is gone.
    if (result != 0)
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [&dialog, result] { dialog.done(result); });
    layout->addWidget(button);
    return button;
}

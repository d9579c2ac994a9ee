/*
 * Walks all descendants of a frame, nested ones included, and replaces captions and combo items
 * with the texts found under the section and the control's object name.
 */
#include "FrameTexts.h"

#include "LanguageTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

void ApplyFrameTexts(QWidget& frame, QStringView section)
{
    const LanguageTexts& texts = CurrentLanguageTexts();
    for (QWidget* control : frame.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty())
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // Texts replace items by index, so the number of items stays: with three items and
            // texts for 0 and 1, item 2 keeps its own.
            for (int i = 0; i < combo->count(); ++i)
                if (const QString item = texts.ListItem(section, name, i); !item.isEmpty())
                    combo->setItemText(i, item);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (const QString text = texts.Text(section, name); !text.isEmpty())
                button->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (const QString text = texts.Text(section, name); !text.isEmpty())
                label->setText(text);
        }
    }
}

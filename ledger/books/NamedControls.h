#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

// Small makers of the controls windows build in code: each control's object name is its
// component name, which the language texts and the tests look up.
namespace NamedControls {

template <typename T> T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// maxLength 0 leaves the length free.
inline QLineEdit* TextEdit(const QString& name, int maxLength, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

inline QLineEdit* AmountEdit(const QString& name, QWidget* parent)
{
    QLineEdit* edit = TextEdit(name, 0, parent);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

inline QLabel* Label(const QString& text, const QString& name, QWidget* parent)
{
    return Named(new QLabel(text, parent), name);
}

} // namespace NamedControls

#pragma once

#include <QString>

class QObject;

namespace Guilingo {

class LanguageShell;

// Writes one text (text form) into one component: a leading "@" sets the tool tip of a widget;
// otherwise the component's class decides what the text becomes.
void ApplyText(QObject* component, QString text);
// Applies the section's keys to the component and everything it owns, by object name.
void ApplySection(QObject* component, const LanguageShell& shell, const QByteArray& section);
// Fills components from the string table by the number in their "Tag" property.
void ApplyByTag(QObject* component);

// Applies the section named like form, between the form's OnBeforeShellLoad and OnShellLoaded;
// false when form is no TBaseForm or has no section.
bool UpdateMe(const LanguageShell& shell, QObject* form);
// The same for every window the application object owns (and its edit menu, without hooks).
void UpdateAll(const LanguageShell& shell, QObject* app);

} // namespace Guilingo

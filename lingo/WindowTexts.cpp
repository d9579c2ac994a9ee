#include "WindowTexts.h"

#include "AnsiCodePage.h"
#include "HostSettings.h"
#include "LanguageShell.h"
#include "TextLookup.h"
#include "TypeTests.h"
#include "ValueEscapes.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace Guilingo {

namespace {

void SetComboItems(QObject* object, const QString& text)
{
    auto* combo = static_cast<QComboBox*>(object);
    const int selected = combo->currentIndex();
    const QStringList pieces = ListItems(text);
    for (int i = 0; i < pieces.size() && i < combo->count(); ++i)
        combo->setItemText(i, pieces[i]);
    combo->setCurrentIndex(selected);
}

void SetColumnCaptions(QObject* object, const QString& text)
{
    QAbstractItemModel* model = static_cast<QAbstractItemView*>(object)->model();
    if (!model)
        return;
    const QStringList pieces = ListItems(text);
    for (int i = 0; i < pieces.size() && i < model->columnCount(); ++i)
        model->setHeaderData(i, Qt::Horizontal, pieces[i]);
}

void SetTextProperty(QObject* object, const QString& text)
{
    object->setProperty("text", text);
}

void SetTitleProperty(QObject* object, const QString& text)
{
    object->setProperty("title", text);
}

// A tab page sits in the tab widget's stack; its caption is the tab's text.
QTabWidget* TabWidgetOf(const QObject* object)
{
    const auto* page = qobject_cast<const QWidget*>(object);
    const auto* stack = page ? qobject_cast<const QStackedWidget*>(page->parentWidget()) : nullptr;
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

bool IsTabPage(const QObject* object)
{
    return TabWidgetOf(object) != nullptr;
}

void SetTabText(QObject* object, const QString& text)
{
    QTabWidget* tabs = TabWidgetOf(object);
    tabs->setTabText(tabs->indexOf(static_cast<QWidget*>(object)), text);
}

// Windows and dialogs show the text as their title; other widgets take it as their text when
// they have one (edits), else keep it as their window text.
void SetWindowText(QObject* object, const QString& text)
{
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() && widget->metaObject()->indexOfProperty("text") >= 0)
        widget->setProperty("text", text);
    else
        widget->setWindowTitle(text);
}

struct ClassRule
{
    const char* ClassName;           // tested along the ancestors, as IsOfType does
    bool (*Matches)(const QObject*); // instead of the class name where set
    void (*Apply)(QObject*, const QString&);
};

// First match wins; the order is that of the controls the texts were designed for: combo boxes,
// list views, labels, buttons, group boxes, menu items (actions, sub-menus), tab sheets, then
// any other widget.
constexpr ClassRule kClassRules[] = {
    {"QComboBox", nullptr, &SetComboItems},         {"QTreeView", nullptr, &SetColumnCaptions},
    {"QTableView", nullptr, &SetColumnCaptions},    {"QLabel", nullptr, &SetTextProperty},
    {"QAbstractButton", nullptr, &SetTextProperty}, {"QGroupBox", nullptr, &SetTitleProperty},
    {"QAction", nullptr, &SetTextProperty},         {"QMenu", nullptr, &SetTitleProperty},
    {"tab sheet", &IsTabPage, &SetTabText},         {"QWidget", nullptr, &SetWindowText},
};

void CallHook(QObject* form, const char* signature, const char* name)
{
    // Hooks are optional; invoking a missing one would only print a warning.
    if (form->metaObject()->indexOfMethod(signature) >= 0)
        QMetaObject::invokeMethod(form, name, Qt::DirectConnection);
}

void ApplyWithHooks(QObject* form, const LanguageShell& shell, const QByteArray& section)
{
    CallHook(form, "OnBeforeShellLoad()", "OnBeforeShellLoad");
    ApplySection(form, shell, section);
    CallHook(form, "OnShellLoaded()", "OnShellLoaded");
}

// Host code run while texts are set may delete objects; a guarded list notices.
QList<QPointer<QObject>> Guarded(const QObjectList& objects)
{
    return {objects.begin(), objects.end()};
}

void CollapsePercents(QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c != u'%' || out.isEmpty() || out.back() != u'%')
            out.append(c);
    text = std::move(out);
}

} // namespace

void ApplyText(QObject* component, QString text)
{
    CollapsePercents(text);
    if (text.startsWith(u'@')) {
        if (auto* widget = qobject_cast<QWidget*>(component))
            widget->setToolTip(text.mid(1));
        return;
    }
    for (const ClassRule& rule : kClassRules) {
        if (rule.Matches ? rule.Matches(component) : IsOfType(component, rule.ClassName)) {
            rule.Apply(component, text);
            return;
        }
    }
}

void ApplySection(QObject* component, const LanguageShell& shell, const QByteArray& sectionName)
{
    // Found afresh for every component: host code that runs in between (a hook, a slot on a
    // changed text) may load another language into the shell.
    const LanguageShell::Section* section = FindSection(shell.sections, sectionName);
    if (!section)
        return;
    if (const LanguageShell::Line* line =
            FindLine(*section, AnsiFromWide(component->objectName()), true))
        ApplyText(component, line->value);
    for (const QPointer<QObject>& child : Guarded(component->children()))
        if (child)
            ApplySection(child, shell, sectionName);
}

void ApplyByTag(QObject* component)
{
    if (const int tag = component->property("Tag").toInt(); tag != 0) {
        QString text = LoadResourceText(tag);
        DecodeRawValue(text);
        if (!text.isEmpty())
            ApplyText(component, text);
    }
    for (const QPointer<QObject>& child : Guarded(component->children()))
        if (child)
            ApplyByTag(child);
}

bool UpdateMe(const LanguageShell& shell, QObject* form)
{
    if (!IsOfType(form, "TBaseForm"))
        return false;
    const LanguageShell::Section* section =
        FindSection(shell.sections, AnsiFromWide(form->objectName()));
    if (!section)
        return false;
    ApplyWithHooks(form, shell, section->name);
    return true;
}

void UpdateAll(const LanguageShell& shell, QObject* app)
{
    if (!app)
        return;
    // The Qt application object does not parent its windows: its top-level widgets are its own.
    QObjectList owned = app->children();
    if (app == QCoreApplication::instance() && qobject_cast<QApplication*>(app)) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            if (!owned.contains(w))
                owned.append(w);
    }
    for (const QPointer<QObject>& component : Guarded(owned)) {
        if (!component)
            continue;
        const LanguageShell::Section* section =
            FindSection(shell.sections, AnsiFromWide(component->objectName()));
        if (!section)
            continue;
        if (IsOfType(component, "TEditMenu"))
            ApplySection(component, shell, section->name);
        else if (IsOfType(component, "TBaseForm"))
            ApplyWithHooks(component, shell, section->name);
    }
}

} // namespace Guilingo

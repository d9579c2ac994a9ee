/*
 * Finds window classes by matching regular expressions against the source text, without a
 * compiler. One pass over the folders records each class with its direct bases; the set of windows
 * then grows from the two Qt roots until it is stable. Last, bases that the sources never make
 * themselves are dropped. Classes are known by unqualified name throughout, which is also the form
 * SourceClassName gives for a live object's type.
 */
#include "SourceClasses.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cstdlib>
#include <cxxabi.h>

using namespace Qt::StringLiterals;

namespace {

// Whether the sources make an object of the class themselves: with new or make_unique, as a value
// (a local or a member), or in a unique_ptr of its own type that the same file gives no object of
// another class.
bool MadeByTheSources(const QString& name, const QStringList& sources)
{
    const QString n = QRegularExpression::escape(name);
    // The value form needs a blank and a name right after the class, so "Foo box(" counts while
    // "Foo* box;" does not.
    const QRegularExpression made(u"\\bnew\\s+%1\\b|make_(?:unique|shared)\\s*<\\s*%1\\s*>|"
                                  u"(?<![\\w:<,&*~])%1\\s+[A-Za-z_]\\w*\\s*[({;]"_s.arg(n));
    // Captures the variable's name, which the loop below needs to look for what is assigned to it.
    const QRegularExpression held(u"unique_ptr\\s*<\\s*%1\\s*>\\s*&?\\s*([A-Za-z_]\\w*)"_s.arg(n));
    for (const QString& text : sources) {
        if (made.match(text).hasMatch())
            return true;
        for (QRegularExpressionMatchIterator it = held.globalMatch(text); it.hasNext();) {
            // The lookahead matches an assignment of some class other than this one: a
            // unique_ptr<Base> named Dlg does not count as making Base where the same file has Dlg
            // = std::make_unique<Child>.
            const QRegularExpression other(
                u"\\b%1\\s*=\\s*std::make_unique\\s*<\\s*(?!%2\\s*>)"_s.arg(it.next().captured(1),
                                                                            n));
            if (!other.match(text).hasMatch())
                return true;
        }
    }
    return false;
}

} // namespace

QStringList WindowClassesOfTheTree(const QString& sourceDir, const QStringList& scanned,
                                   const QStringList& reported)
{
    // The base list must run up to an opening brace with no semicolon or parenthesis between, so
    // forward declarations and classes without bases do not match.
    static const QRegularExpression declaration(
        u"\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:\\s*([^{;()]+)\\{"_s);
    static const QRegularExpression access(u"\\b(public|protected|private|virtual)\\b"_s);
    static const QRegularExpression comment(u"//[^\\n]*|/\\*.*?\\*/"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    QHash<QString, QSet<QString>> bases;
    QSet<QString> ofReported; // the classes defined under `reported`
    QStringList sources;
    for (const QString& folder : scanned) {
        const bool reporting = reported.contains(folder);
        QDirIterator files(sourceDir + u'/' + folder, {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (path.contains(u"/tests/"_s) || !file.open(QIODevice::ReadOnly))
                continue;
            // Comments go first, so that a class merely mentioned in one is neither recorded as
            // declared nor counted as made.
            sources << QString::fromUtf8(file.readAll()).remove(comment);
            QRegularExpressionMatchIterator found = declaration.globalMatch(sources.back());
            while (found.hasNext()) {
                const QRegularExpressionMatch match = found.next();
                if (reporting)
                    ofReported << match.captured(1);
                for (QString base : match.captured(2).split(u',')) {
                    base.remove(access);
                    // Reduces a base to its bare name, the form used for the keys: "public
                    // ui::Frame<T>" becomes Frame.
                    bases[match.captured(1)]
                        << base.section(u'<', 0, 0).trimmed().section(u"::"_s, -1);
                }
            }
        }
    }
    const QSet<QString> roots{u"QDialog"_s, u"QMainWindow"_s};
    QSet<QString> windows = roots;
    // The hash has no useful order, so a class can come up before its base is known as a window.
    // Passes repeat until one adds nothing.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = bases.cbegin(); it != bases.cend(); ++it)
            if (!windows.contains(it.key()) && it.value().intersects(windows)) {
                windows << it.key();
                grown = true;
            }
    }
    QSet<QString> derivedFrom;
    for (const QString& window : windows)
        derivedFrom += bases.value(window);
    QStringList leaves;
    for (const QString& window : windows)
        if (!roots.contains(window) && ofReported.contains(window) &&
            (!derivedFrom.contains(window) || MadeByTheSources(window, sources)))
            leaves << window;
    leaves.sort();
    return leaves;
}

// Template arguments are cut before namespaces, so a :: inside them does no harm: ui::Panel<a::B>
// gives Panel. When demangling fails the mangled name is used, and freeing the null pointer does
// nothing.
QString SourceClassName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 ? demangled : type.name());
    std::free(demangled);
    return name.section(u'<', 0, 0).section(u"::"_s, -1);
}

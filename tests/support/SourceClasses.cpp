#include "SourceClasses.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cstdlib>
#include <cxxabi.h>

using namespace Qt::StringLiterals;

QStringList WindowClassesOfTheTree(const QString& sourceDir, const QStringList& scanned,
                                   const QStringList& reported)
{
    static const QRegularExpression declaration(
        u"\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:\\s*([^{;()]+)\\{"_s);
    static const QRegularExpression access(u"\\b(public|protected|private|virtual)\\b"_s);
    QHash<QString, QSet<QString>> bases;
    QSet<QString> ofReported; // the classes defined under `reported`
    for (const QString& folder : scanned) {
        const bool reporting = reported.contains(folder);
        QDirIterator files(sourceDir + u'/' + folder, {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (path.contains(u"/tests/"_s) || !file.open(QIODevice::ReadOnly))
                continue;
            QRegularExpressionMatchIterator found =
                declaration.globalMatch(QString::fromUtf8(file.readAll()));
            while (found.hasNext()) {
                const QRegularExpressionMatch match = found.next();
                if (reporting)
                    ofReported << match.captured(1);
                for (QString base : match.captured(2).split(u',')) {
                    base.remove(access);
                    bases[match.captured(1)]
                        << base.section(u'<', 0, 0).trimmed().section(u"::"_s, -1);
                }
            }
        }
    }
    const QSet<QString> roots{u"QDialog"_s, u"QMainWindow"_s};
    QSet<QString> windows = roots;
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
        if (!roots.contains(window) && !derivedFrom.contains(window) && ofReported.contains(window))
            leaves << window;
    leaves.sort();
    return leaves;
}

QString SourceClassName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 ? demangled : type.name());
    std::free(demangled);
    return name.section(u'<', 0, 0).section(u"::"_s, -1);
}

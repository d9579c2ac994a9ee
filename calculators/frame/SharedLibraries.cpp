#include "SharedLibraries.h"

#include "AppCommons.h"
#include "LibraryUnits.h"
#include "MessageBoxes.h"
#include "RendererBinding.h"
#include "TextcodecUnit.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

constexpr CalcLibrary kLibraries[] = {
    {u"textcodec.so", &InitTextcodec},
    {u"typeset.so", &InitTypesetter},
    {u"shapemath.so", &InitShapemathLib},
    {u"pixkit.so", &InitPixkit},
};

} // namespace

std::span<const CalcLibrary> CalcSharedLibraries()
{
    return kLibraries;
}

QString CalcLibraryPath(const QString& programFolder, const QString& fileName)
{
    const QString own = QDir(programFolder).absoluteFilePath(fileName);
    if (QFileInfo::exists(own))
        return own;
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(u"../Shared/"_s + fileName));
}

QString CalcLibraryFailureText(const QString& fileName)
{
    return u"Nie można załadować biblioteki "_s + fileName +
           u" lub jej wersja jest nieprawidłowa. Program nie może kontynuować pracy. Ponowna "
           u"instalacja programu może rozwiązać problem."_s;
}

bool LoadLibraries(UiServices& ui, const QString& programFolder,
                   std::span<const CalcLibrary> libraries)
{
    for (const CalcLibrary& library : libraries) {
        const QString name = QString::fromUtf16(library.FileName);
        try {
            library.Init(CalcLibraryPath(programFolder, name));
        } catch (...) {
            ErrorMsg(ui, CalcLibraryFailureText(name));
            return false;
        }
    }
    return true;
}

bool LoadSharedLibraries(UiServices& ui)
{
    return LoadLibraries(ui, MyApp().Directory(), CalcSharedLibraries());
}

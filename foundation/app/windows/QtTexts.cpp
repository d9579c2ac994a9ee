#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Texts of Qt's print dialog that Qt's own Polish translation lacks (its source texts and
// contexts, as Qt asks for them).
struct MissingText
{
    const char* Context;
    const char* Source;
    const char* Disambiguation;
    const char16_t* Polish;
};
constexpr MissingText kMissingTexts[] = {
    {"QPrintSettingsOutput", "Pages", nullptr, u"Strony"},
    {"QPrintSettingsOutput", "Double Sided Printing", nullptr, u"Druk dwustronny"},
    {"QPrintSettingsOutput", "Off", nullptr, u"Wyłączony"},
    {"QPrintSettingsOutput", "Long side binding", nullptr, u"Obracanie wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", nullptr, u"Obracanie wzdłuż krótszej krawędzi"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     nullptr,
     u"Podaj strony lub zakresy stron oddzielone przecinkami; zakres to dwa numery połączone "
     u"łącznikiem. Na przykład 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
    {"QPrintPropertiesWidget", "Advanced", nullptr, u"Zaawansowane"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", nullptr,
     u"Niektóre opcje wykluczają się wzajemnie. Popraw je."},
    {"QAbstractFileIconProvider", "Drive", nullptr, u"Dysk"},
};

bool Same(const char* a, const char* b)
{
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}

// Asked only after Qt's own translation, which it fills in where that has no text.
class MissingQtTexts final : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        for (const MissingText& t : kMissingTexts)
            if (Same(context, t.Context) && Same(sourceText, t.Source) &&
                Same(disambiguation, t.Disambiguation))
                return QString::fromUtf16(t.Polish);
        return {};
    }
};

} // namespace

bool InstallQtPolishTexts()
{
    static MissingQtTexts missing;
    static QTranslator texts;
    if (!texts.isEmpty())
        return true;
    if (!texts.load(QLocale(QLocale::Polish, QLocale::Poland), u"qtbase"_s, u"_"_s,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The last installed is asked first: Qt's translation before the texts it lacks.
    return QCoreApplication::installTranslator(&missing) &&
           QCoreApplication::installTranslator(&texts);
}

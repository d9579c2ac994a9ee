#pragma once

#include <QByteArray>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

// Pins the C library's locale and Qt's default locale for one test, and puts both back after.
// The names are the ones setup makes sure exist: "C.UTF-8" (decimal point) and "pl_PL.UTF-8"
// (decimal comma, no-break space grouping).
class LocaleScope
{
public:
    LocaleScope(const char* cName, QLocale qtLocale) : FSavedQt(QLocale())
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        FSavedC = current ? current : "C";
        FActive = std::setlocale(LC_ALL, cName) != nullptr;
        QLocale::setDefault(qtLocale);
    }
    ~LocaleScope()
    {
        std::setlocale(LC_ALL, FSavedC.c_str());
        QLocale::setDefault(FSavedQt);
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    bool Active() const { return FActive; }

private:
    std::string FSavedC;
    QLocale FSavedQt;
    bool FActive = false;
};

struct NamedLocale
{
    const char* CName;
    QLocale::Language Language;
    QLocale::Territory Territory;
    char Decimal; // what the C library then writes for 0.5
};

inline constexpr NamedLocale kPointLocale{"C.UTF-8", QLocale::English, QLocale::UnitedStates, '.'};
inline constexpr NamedLocale kCommaLocale{"pl_PL.UTF-8", QLocale::Polish, QLocale::Poland, ','};

// Runs check under the point locale and under the comma locale; the comma locale must exist
// (setup generates it), and the C library must really write a comma under it.
template <typename Check> void UnderBothLocales(Check check)
{
    for (const NamedLocale& l : {kPointLocale, kCommaLocale}) {
        SCOPED_TRACE(l.CName);
        const LocaleScope scope(l.CName, QLocale(l.Language, l.Territory));
        ASSERT_TRUE(scope.Active()) << "locale " << l.CName << " missing: run scripts/setup.sh";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        ASSERT_EQ(probe[1], l.Decimal);
        check();
    }
}

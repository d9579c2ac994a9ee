#include "RateTableFiles.h"

#include "Exception.h"
#include "InterestRates.h"
#include "MessageBoxes.h"
#include "Paths.h"
#include "UiServices.h"
#include "UnreadFiles.h"

#include <QDir>
#include <QFile>

#include <map>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

namespace {

constexpr RateTableKind kKinds[] = {
    {1, u"ratestable.txt", u"", u"Tabela stawek odsetek od zaległości podatkowych:"},
    {2, u"ccratestable.txt", u"kapitałowych", u"Tabela stawek odsetek kapitałowych:"},
    {3, u"ccdelayratestable.txt", u"za opóźnienie", u"Tabela stawek odsetek za opóźnienie:"},
    {4, u"comhcratestable.txt", u"dla publicznych podmiotów leczniczych",
     u"Tabela stawek odsetek - publiczny podmiot leczniczy:"},
    {5, u"comnhcratestable.txt", u"dla podmiotów nieleczniczych",
     u"Tabela stawek odsetek - podmiot nieleczniczy:"},
};

// "... tabelę stawek odsetek" + the kind's qualifier + " (".
QString TableWords(const RateTableKind& kind)
{
    QString words = u"tabelę stawek odsetek"_s;
    if (kind.Qualifier[0])
        words += u' ' + QString::fromUtf16(kind.Qualifier);
    return words + u" ("_s;
}

// after: a sentence that follows the warning (where the user's file stays), or empty.
void WarnAndRestore(UiServices& ui, const RateTableKind& kind, const QString& beginning,
                    const QString& path, const QString& after = {})
{
    WarnMsg(ui, beginning + TableWords(kind) + QDir::toNativeSeparators(path) +
                    u"), przywrócona zostanie tabela domyślna."_s + after);
    RestoreDefaultRatesTable(kind.Kind);
}

// The default table each kind took in place of a file of the user's that did not read: the close
// writes it only when the user changed it since.
std::map<std::uint8_t, QByteArray>& DefaultsInPlaceOfUnread()
{
    static std::map<std::uint8_t, QByteArray> tables;
    return tables;
}

} // namespace

const RateTableKind* FindRateTableKind(std::uint8_t kind)
{
    for (const RateTableKind& k : kKinds)
        if (k.Kind == kind)
            return &k;
    return nullptr;
}

QString RateTablesFolder()
{
    return JoinPath(DataFolder(), u"calculators");
}

QString RateTablePath(std::uint8_t kind)
{
    const RateTableKind* k = FindRateTableKind(kind);
    return k ? JoinPath(RateTablesFolder(), k->FileName) : QString();
}

void LoadProgramRateTables(UiServices& ui, const std::vector<std::uint8_t>& kinds)
{
    for (std::uint8_t kind : kinds) {
        const RateTableKind* k = FindRateTableKind(kind);
        CInterestRatesArray* table = GetRatesTable(kind);
        if (!k || !table)
            continue;
        DefaultsInPlaceOfUnread().erase(kind);
        QString path;
        try {
            path = RateTablePath(kind);
        } catch (const Exception&) {
            // No data folder: the table can still come from the seed or the default.
        }
        const QString own = path;
        if (path.isEmpty() || !QFile::exists(path)) {
            const QString seed = JoinPath(ProgramFolder(), k->FileName);
            if (!QFile::exists(seed)) {
                WarnAndRestore(ui, *k, u"Nie odnaleziono pliku zawierającego "_s,
                               path.isEmpty() ? seed : path);
                continue;
            }
            path = seed;
        }
        if (table->LoadFromFile(path)) {
            if (path == own)
                ForgetUnreadFile(path);
            continue;
        }
        // What in the file is not a period, told before the default takes its place.
        const QString fault = table->LoadFault().isEmpty() ? QString() : u' ' + table->LoadFault();
        if (path != own) {
            // The seed is never written: the close writes the user's own file.
            WarnAndRestore(ui, *k, u"Nie można wczytać pliku zawierającego "_s, path, fault);
            continue;
        }
        // The table written at close replaces the file only once a checked copy of it is kept.
        const TUnreadFile kept = KeepUnreadFile(path);
        WarnAndRestore(ui, *k, u"Nie można wczytać pliku zawierającego "_s, path,
                       fault + u' ' + kept.WhereText());
        DefaultsInPlaceOfUnread()[kind] = table->ToBytes();
    }
}

bool SaveProgramRateTables(UiServices& ui, const std::vector<std::uint8_t>& kinds)
{
    for (std::uint8_t kind : kinds) {
        const RateTableKind* k = FindRateTableKind(kind);
        CInterestRatesArray* table = GetRatesTable(kind);
        if (!k || !table)
            continue;
        // The default in place of a file that did not read, unchanged: the user's file stays
        // for the next start to read again, a passing fault never putting the default there.
        const auto restored = DefaultsInPlaceOfUnread().find(kind);
        if (restored != DefaultsInPlaceOfUnread().end() && restored->second == table->ToBytes())
            continue;
        QString path = QString::fromUtf16(k->FileName);
        bool saved = false;
        try {
            path = RateTablePath(kind);
            QDir().mkpath(RateTablesFolder());
            saved = table->SaveToFile(path);
        } catch (const Exception&) {
            // No data folder: the question below names the file.
        }
        if (saved)
            continue;
        const QString question =
            u"Nie można zapisać pliku zawierającego "_s + TableWords(*k) +
            QDir::toNativeSeparators(path) +
            u"). Jeśli zmieniono ją podczas pracy z programem, zmiany nie zostaną zapamiętane. "
            u"Czy mimo to kontynuować zamykanie programu?"_s;
        if (!ConfirmDeleteMsg(ui, question))
            return false;
    }
    return true;
}

void DefaultChosenByUser(std::uint8_t kind)
{
    DefaultsInPlaceOfUnread().erase(kind);
}

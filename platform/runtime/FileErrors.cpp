/*
 * Builds the Polish sentence shown when a file operation fails, from an action, a path and a
 * cause. The public overloads differ only in where the cause comes from: an errno value, the
 * caller's own words, or a QFileDevice's error. They meet in Sentence, which joins the action's
 * pattern and the cause with a colon.
 */
#include "FileErrors.h"

#include <QFileDevice>

#include <cerrno>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A new FileAction needs a row here; without one Sentence finds no pattern and its text starts at
// the colon, with no path.
constexpr std::pair<FileAction, const char16_t*> kActions[] = {
    {FileAction::Open, u"Nie można otworzyć pliku „%1”"},
    {FileAction::Create, u"Nie można utworzyć pliku „%1”"},
    {FileAction::Read, u"Nie można odczytać pliku „%1”"},
    {FileAction::Write, u"Nie można zapisać pliku „%1”"},
    {FileAction::CreateFolder, u"Nie można utworzyć folderu „%1”"},
};

// Searched from the top, the first match winning. As a table and not a switch, it still compiles
// where a platform gives two of these names the same value.
constexpr std::pair<int, const char16_t*> kCauses[] = {
    {ENOSPC, u"brak miejsca na dysku"},
    {EDQUOT, u"wyczerpał się przydział miejsca na dysku dla użytkownika"},
    {EFBIG, u"plik byłby większy, niż pozwala dysk"},
    {EACCES, u"brak uprawnień"},
    {EPERM, u"system nie zezwala na tę operację"},
    {EROFS, u"dysk jest tylko do odczytu"},
    {ENOENT, u"plik lub folder nie istnieje"},
    {ENOTDIR, u"część ścieżki nie jest folderem"},
    {EISDIR, u"pod tą nazwą jest folder, nie plik"},
    {EEXIST, u"plik o tej nazwie już istnieje"},
    {ENAMETOOLONG, u"nazwa pliku lub ścieżka jest za długa"},
    {ELOOP, u"ścieżka prowadzi przez dowiązanie symboliczne, którego program nie śledzi, lub przez "
            u"zbyt wiele dowiązań"},
    {EIO, u"błąd odczytu lub zapisu na dysku (błąd wejścia-wyjścia)"},
    {EMFILE, u"program ma otwartych zbyt wiele plików"},
    {ENFILE, u"w systemie otwartych jest zbyt wiele plików"},
    {ENOMEM, u"brak pamięci"},
    {EBUSY, u"plik lub urządzenie jest zajęte"},
    {ETXTBSY, u"plik jest zajęty"},
    {EXDEV, u"pliku nie można przenieść na inny dysk"},
    {ESTALE, u"plik na dysku sieciowym przestał być dostępny"},
    {ENODEV, u"urządzenie jest niedostępne"},
    {ENXIO, u"urządzenie jest niedostępne"},
    {EINVAL, u"system plików nie obsługuje tej operacji"},
    {ENOTSUP, u"system plików nie obsługuje tej operacji"},
    {EAGAIN, u"plik jest chwilowo niedostępny"},
    {EINTR, u"operacja została przerwana"},
};

QString CauseOf(int errorNumber)
{
    for (const auto& [code, cause] : kCauses)
        if (code == errorNumber)
            return QString::fromUtf16(cause);
    // A code with no row still reaches the user as its number: 200 gives "błąd systemu nr 200".
    return u"błąd systemu nr %1"_s.arg(errorNumber);
}

// What a file's error() tells where no errno is known.
QString CauseOf(QFileDevice::FileError error)
{
    // Where an errno fits, the device error is turned into it, so both routes use the same wording
    // from kCauses.
    switch (error) {
    case QFileDevice::ResourceError:
        return CauseOf(ENOSPC);
    case QFileDevice::PermissionsError:
        return CauseOf(EACCES);
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError:
        return CauseOf(EIO);
    case QFileDevice::RenameError:
        return u"nie można zastąpić pliku nowym"_s;
    case QFileDevice::TimeOutError:
        return u"upłynął czas oczekiwania"_s;
    default:
        return u"nieznany błąd"_s;
    }
}

QString Sentence(FileAction action, const QString& path, const QString& cause)
{
    QString text;
    for (const auto& [known, pattern] : kActions)
        if (known == action)
            text = QString::fromUtf16(pattern).arg(path);
    // The cause is appended and not filled in by a second arg(), which would take a "%1" inside
    // the path for a place to fill.
    return text + u": "_s + cause;
}

} // namespace

QString FileFailureCause(int errorNumber)
{
    return CauseOf(errorNumber);
}

QString FileFailureText(FileAction action, const QString& path, int errorNumber)
{
    return Sentence(action, path, CauseOf(errorNumber));
}

QString FileFailureText(FileAction action, const QString& path, const QString& cause)
{
    return Sentence(action, path, cause);
}

QString FileFailureText(FileAction action, const QString& path, const QFileDevice& file,
                        int errorNumber)
{
    // An errno is more exact than the device's error class, so error() is asked only when
    // errorNumber is 0.
    return Sentence(action, path, errorNumber != 0 ? CauseOf(errorNumber) : CauseOf(file.error()));
}

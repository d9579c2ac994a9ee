// A file operation that fails is told in our own Polish words with the file's name, never in the
// system's or the toolkit's text, which reads in English where the locale is not Polish.
#include "AtomicFile.h"
#include "Exception.h"
#include "FileErrors.h"
#include "FileSystemFaults.h"
#include "IniFile.h"
#include "Stream.h"
#include "TempDir.h"

#include <QFile>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// On a full disk: a file written whole (the data file at a fold, a backup), one written through
// a stream and the settings.
TEST(FileFailures, AFullDiskIsToldInPolish)
{
    TempDir dir;
    const ScopedEnv full(kFullDiskFolderVariable, QFile::encodeName(dir.Path()));
    const struct
    {
        const char* Name;
        QString Path;
        std::function<void(const QString&)> Write;
    } cases[] = {
        {"written whole", dir.File(u"lg.dat"_s),
         [](const QString& path) { AtomicWriteFile(path, "dane"); }},
        {"through a stream", dir.File(u"kopia.zip"_s),
         [](const QString& path) {
             TFileStream stream(path, fmCreate);
             stream.WriteBuffer("dane", 4);
         }},
        {"settings", dir.File(u"lg.ini"_s),
         [](const QString& path) {
             TMemIniFile settings(path);
             settings.WriteString(u"Ogólne"_s, u"Firma"_s, u"Nowak"_s);
             settings.UpdateFile();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Write(c.Path);
            ADD_FAILURE() << "written on a full disk";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      u"Nie można zapisać pliku „%1”: brak miejsca na dysku"_s.arg(c.Path));
        }
    }
}

// A cause the table does not name still reads as Polish, with the code to look up.
TEST(FileFailures, EveryCauseIsPolish)
{
    EXPECT_EQ(FileFailureText(FileAction::Open, u"/a/b.xml"_s, ENOENT),
              u"Nie można otworzyć pliku „/a/b.xml”: plik lub folder nie istnieje"_s);
    EXPECT_EQ(FileFailureText(FileAction::CreateFolder, u"/a"_s, EROFS),
              u"Nie można utworzyć folderu „/a”: dysk jest tylko do odczytu"_s);
    EXPECT_EQ(FileFailureCause(EHWPOISON), u"błąd systemu nr %1"_s.arg(EHWPOISON));
    QFile missing(u"/nonexistent-folder/x"_s);
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileFailureText(FileAction::Read, missing.fileName(), missing, errno),
              u"Nie można odczytać pliku „/nonexistent-folder/x”: plik lub folder nie istnieje"_s);
}

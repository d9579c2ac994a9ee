// Where a later copy looks for the copy holding the data folder.
#include "InstanceGuard.h"

#include "FileSystemFaults.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The data folder's record of the private folder its holder answers from is read whole, however
// few bytes a read gives: the holder's socket there is among those asked. A record longer than
// any (a path a socket's fits in) names none.
TEST(InstanceGuard, TheChannelFoldersRecordIsReadWholeHoweverFewBytesAReadGives)
{
    QTemporaryDir data;
    const QString runtime = NewPrivateTemporaryFolder(60);
    ASSERT_FALSE(runtime.isEmpty());
    const QString recordPath = data.filePath(QString::fromUtf16(kChannelFolderRecordName));
    const QString channel =
        FolderChannel(runtime, QString::fromUtf16(kMainWindowClass), data.path());
    const auto writeRecord = [&](const QByteArray& bytes) {
        QFile record(recordPath);
        ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(record.write(bytes), bytes.size());
    };
    const QByteArray record = PrivateTemporaryFolderRecord(runtime);
    writeRecord(record);
    const QByteArray canonical = QFile::encodeName(QFileInfo(recordPath).canonicalFilePath());
    for (const int most : {1, 9, 4096}) {
        SCOPED_TRACE(testing::Message() << most << " bytes a read");
        const ScopedEnv shortReads(kShortReadVariable, QByteArray::number(most) + ':' + canonical);
        EXPECT_TRUE(CommandServers(data.path()).contains(channel));
    }
    writeRecord(record + QByteArray(4096, ' '));
    EXPECT_FALSE(CommandServers(data.path()).contains(channel));
    QDir().rmdir(runtime);
}

} // namespace

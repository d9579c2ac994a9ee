// Files the user picks to import, read on a disk that fails midway (a bad sector):
// each reader refuses the file and names the system's reason, never taking the bytes before the
// failure for a shorter file.
#include "FileErrors.h"
#include "KsefConverter.h"
#include "KsefImportTestSupport.h"
#include "LedgerTestSupport.h"

#include "BookItem.h"
#include "CsvFile.h"
#include "Exception.h"
#include "FileSystemFaults.h"
#include "TempDir.h"
#include "XML.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// What a read threw, or nothing.
QString FailureOf(const std::function<void()>& read)
{
    // Only Exception is caught here; anything else thrown leaves the helper and fails the test by
    // itself.
    try {
        read();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Convert's result is dropped and no Messages list is set, so a refusal counts only if it comes
// out as an Exception.
void ImportInvoice(const QString& path)
{
    Kseftolgconverter::TKsefToLgConverter converter;
    converter.Options.Source = 2;
    converter.SetOwnInvoices(true);
    converter.SetForeignInvoices(false);
    converter.Options.Files = {path};
    converter.DefaultVatRate = 23;
    TBookItemsList items;
    converter.SetBookItemsList(&items);
    converter.Convert();
}

TEST(ReadFaults, AFileWhoseReadFailsMidwayIsRefusedWithTheReason)
{
    UseLedgerFactory();
    // 7 bytes a line, 14,000 in all, so the offsets below become 0, 1, 7000 and 13999.
    const QByteArray lines = QByteArray("a;b;c\r\n").repeated(2000);
    const struct
    {
        const char* What;
        QByteArray Content;
        std::function<void(const QString&)> Read;
    } readers[] = {
        {"an e-invoice to import", Fa3Invoice().Xml(), ImportInvoice},
        {"a markup file", "<?xml version=\"1.0\"?><a>" + QByteArray("<b/>").repeated(5000) + "</a>",
         [](const QString& path) { XML().Load(path); }},
        {"a CSV file", lines, [](const QString& path) { LoadCsvLines(path); }},
    };
    // Taken from the same errno a bad sector gives, so the check does not depend on the wording or
    // language of the system's text.
    const QString reason = FileFailureCause(EIO);
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.What);
        TempDir dir;
        const QString path = dir.Write(u"plik"_s, reader.Content);
        // Nothing read, one byte read, half read, and all but the last byte read; size - 1 is the
        // last offset still inside the file.
        const qint64 offsets[] = {0, 1, reader.Content.size() / 2, reader.Content.size() - 1};
        for (const qint64 offset : offsets) {
            SCOPED_TRACE(offset);
            // The value is "offset:path", set only after the file is written and kept for one
            // offset. The path is canonical, so a temporary directory reached through a symbolic
            // link is still named by its real path.
            const ScopedEnv failing(kReadFaultVariable,
                                    QByteArray::number(offset) + ':' +
                                        QFile::encodeName(QFileInfo(path).canonicalFilePath()));
            const QString failure = FailureOf([&] { reader.Read(path); });
            // A reader that accepts the cut-off file gives an empty string, which fails here too.
            EXPECT_TRUE(failure.contains(reason)) << failure.toStdString();
        }
    }
}

} // namespace

#include "DocumentNumbering.h"

#include "DatabaseClient.h"
#include "DatabaseClientConst.h"
#include "LedgerRequestNames.h"
#include "StoredValues.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;
using namespace Lgnetwork;

namespace {

QString Ask(int subAction, std::initializer_list<std::pair<const char*, QString>> values)
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add(Databaseclientconst::kAction,
                QString::number(Databaseclientconst::daExtendedAction));
    request.Add(Databaseclientconst::kExAction, QString::number(subAction));
    for (const auto& [name, value] : values)
        request.Add(name, value);
    const QString reply = QString::fromUtf8(client.ExecuteText());
    // The handler's word for "no number" is not a number to show.
    return reply == u"NULL"_s ? QString() : reply;
}

} // namespace

QString LedgerDocumentNumbering::NextSeqNo(std::uint32_t documentType, TDateTime documentDate,
                                           const QString& prefix, const QString& suffix,
                                           std::uint32_t padding)
{
    return Ask(laNextDocumentNumber,
               {{kDocumentType, QString::number(documentType)},
                {kDocumentDate, QString::fromLatin1(DateToDBText(documentDate))},
                {kSeqNoPrefix, prefix},
                {kSeqNoSuffix, suffix},
                {kSeqNoPadding, QString::number(padding)}});
}

QString LedgerDocumentNumbering::LastSeqNo(std::uint32_t documentType)
{
    return Ask(laLastDocumentNumber, {{kDocumentType, QString::number(documentType)}});
}

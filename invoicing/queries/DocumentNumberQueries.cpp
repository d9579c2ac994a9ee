/*
 * Answers three queries about document numbers by scanning the stored document data, without
 * loading whole documents. DocumentNumberQuery picks the handler by query id; each handler reads
 * its parameters from the frame, gets the container from DocumentData and lets NumberedDocument
 * drop the entries without a number. Results go back as cells of the frame. Nothing is stored or
 * reserved, so asking twice for a next number gives the same one until a document with it is
 * stored.
 */
#include "FvQueries.h"

#include "DocumentTypes.h"
#include "Documents.h"
#include "SeqNoTemplates.h"

#include <bitset>

namespace Dbstorage::FvQueries {

namespace {

// Also sizes the type set in NumberedDocuments, which has 26 bits so that a type is its own index.
constexpr std::uint32_t kLastDocumentType = 25;

const TGlobalContainer& DocumentData(const TQueryFrame& frame)
{
    const TGlobalContainer* documents = frame.Storage().FindContainer(TBasicDocumentData::kClassId);
    // The dereference below relies on FailQuery not returning.
    if (!documents)
        FailQuery(qecQueryFailed);
    return *documents;
}

// Null stands for both a foreign object and a blank number, so callers need one test.
const TBasicDocumentData* NumberedDocument(const TBasicDataObject* object)
{
    const auto* data = dynamic_cast<const TBasicDocumentData*>(object);
    return data && !data->Number().IsBlank() ? data : nullptr;
}

// Query 36: the numbered documents, of some types and within an issue-date range.
void NumberedDocuments(TQueryFrame& frame)
{
    // The count of parameters decides their meaning: one is types, two is a date range, three is
    // types and then the range. Any other count lists everything.
    const qsizetype lines = frame.Query().Params.size();
    std::bitset<kLastDocumentType + 1> types;
    if (lines == 1 || lines == 3) {
        for (const QString& piece : frame.Text(0).split(u';')) {
            const std::int32_t type = DBTextToInt(piece);
            // Values outside 1 to 25 are ignored; if none remains, the set is empty and no row is
            // given.
            if (type >= 1 && std::uint32_t(type) <= kLastDocumentType)
                types.set(std::size_t(type));
        }
    } else {
        types.set();
        types.reset(0);
    }
    TDateTime from = 0, to = 0;
    if (lines == 2 || lines == 3) {
        // With two parameters the dates are at 0 and 1, with three at 1 and 2.
        from = DateOf(frame.Date(int(lines) - 2));
        to = DateOf(frame.Date(int(lines) - 1));
    }
    // One missing bound drops the whole range, not just that side.
    const bool ranged = from != 0 && to != 0;
    const TGlobalContainer& documents = DocumentData(frame);
    for (int i = 0; i < documents.GetCount(); ++i) {
        const TBasicDocumentData* data = NumberedDocument(documents.GetObject(i));
        if (!data || data->Duplicate().GetValue())
            continue;
        if (ranged) {
            const TDateTime issued = DateOf(data->IssueDate().GetValue());
            // Both ends are included.
            if (issued < from || issued > to)
                continue;
        }
        const std::uint32_t type = data->DocumentType().GetValue();
        // The bound is checked first because bitset::test throws beyond its size.
        if (type > kLastDocumentType || !types.test(type))
            continue;
        frame.AddIdCell(DocumentTypeToObjectType(type));
        frame.AddIdCell(data->Id());
        frame.AddCell(QByteArray::number(type));
        frame.AddCell(data->Number().GetAsUTF8());
    }
}

// Query 38: the number of the last stored document of a type.
void LastDocumentNumber(TQueryFrame& frame)
{
    if (frame.Query().Params.isEmpty())
        FailQuery(qecInvalidRequest);
    const auto type = std::uint32_t(frame.Number(0));
    if (DocumentTypeToObjectType(type) == 0)
        return;
    const TGlobalContainer& documents = DocumentData(frame);
    // Scans from the end, so the last match in container order wins, not the highest number or
    // latest date. Duplicates count here.
    for (int i = documents.GetCount() - 1; i >= 0; --i) {
        const TBasicDocumentData* data = NumberedDocument(documents.GetObject(i));
        if (data && data->DocumentType().GetValue() == type) {
            frame.AddCell(data->Number().GetAsUTF8());
            return;
        }
    }
}

// Query 39: the next number of a template, one above the highest counter of any stored number
// of the template's form, whatever the document's type.
void NextDocumentNumber(TQueryFrame& frame)
{
    if (frame.Query().Params.size() < 5)
        FailQuery(qecInvalidRequest);
    const auto type = std::uint32_t(frame.Number(0));
    const TDateTime date = frame.Date(1);
    if (DocumentTypeToObjectType(type) == 0)
        return;
    const TDBStorage& storage = frame.Storage();
    const QString prefix = storage.ExpandSeqNoTemplate(frame.Text(2), date);
    const QString suffix = storage.ExpandSeqNoTemplate(frame.Text(3), date);
    const std::int32_t width = frame.Number(4);
    // A wider request would only build a text of that many zeros.
    if (width > std::int32_t(kMaxSeqNoPadding))
        FailQuery(qecInvalidRequest);
    const TGlobalContainer& documents = DocumentData(frame);
    // Starting from 0 gives 1 when no stored number matches.
    std::int64_t highest = 0;
    for (int i = 0; i < documents.GetCount(); ++i) {
        const TBasicDocumentData* data = NumberedDocument(documents.GetObject(i));
        if (!data)
            continue;
        const QString number = data->Number().GetAsString();
        if (!storage.SeqNoMatchesTemplate(number, prefix, suffix))
            continue;
        if (const auto counter = storage.GetSeqNoCounter(number, prefix, suffix))
            highest = std::max(highest, *counter);
    }
    QString counter = QString::number(highest + 1);
    // Pads but does not cut: highest 41 with width 5 gives 00042, and 1234 with width 3 gives
    // 1235.
    if (width > 0)
        counter = counter.rightJustified(width, u'0');
    frame.AddCell((prefix + counter + suffix).toUtf8());
}

} // namespace

// True means the id was handled, even when no cell was added.
bool DocumentNumberQuery(TQueryFrame& frame)
{
    switch (frame.Query().QueryId) {
    case 36:
        NumberedDocuments(frame);
        return true;
    case 38:
        LastDocumentNumber(frame);
        return true;
    case 39:
        NextDocumentNumber(frame);
        return true;
    default:
        return false;
    }
}

} // namespace Dbstorage::FvQueries

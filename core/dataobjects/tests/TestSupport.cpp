/*
 * Implements the helpers behind the object tests: a client that records requests and plays back
 * queued replies, small test objects, a factory that creates them and compares data versions, and
 * a check by xmllint.
 */
#include "TestSupport.h"

#include "TempDir.h"

#include "Stream.h"

#include <QProcess>

using namespace Qt::StringLiterals;

// Installs itself as the client in use for as long as it lives, so it must be declared before the
// calls it should catch.
RecordingClient::RecordingClient()
{
    SetDatabaseClient(this);
}

RecordingClient::~RecordingClient()
{
    SetDatabaseClient(nullptr);
}

void RecordingClient::Execute(TStream& stream, const TRequest* request)
{
    // Without a request argument, the one collected in the client itself is recorded. Recording
    // makes a copy, so a test can look at it after the call.
    Sent.push_back(request ? *request : FRequest);
    Events.append(u"send"_s);
    QByteArray reply;
    // With no reply queued, the call still succeeds and returns an empty text.
    if (!Replies.empty()) {
        reply = Replies.front();
        Replies.pop_front();
    }
    stream.SetSize(0);
    stream.WriteBuffer(reply.constData(), reply.size());
    // Rewinds, so that the caller reads the reply from its first byte.
    stream.SetPosition(0);
}

void RecordingClient::QueueRequest(const TRequest* request)
{
    (void)request;
    Events.append(u"queue"_s);
}

QStringList RecordingClient::Pairs(std::size_t index) const
{
    QStringList pairs;
    for (const auto& item : Sent.at(index).Items())
        pairs.append(QString::fromLatin1(item.Name) + u'=' + item.Value);
    return pairs;
}

int TTestItem::CompareInColumn(const TBasicDataObject& other, const unsigned* column) const
{
    // The cast is unchecked: the other object must be a TTestItem too.
    const auto& o = static_cast<const TTestItem&>(other);
    if (column && *column == 502)
        return Name.GetAsString().compare(o.Name.GetAsString());
    // A null column, or one other than 502, compares by number: 7 against 9 gives -1, 9 against 7
    // gives 1, equal numbers give 0.
    return Number.GetValue() < o.Number.GetValue() ? -1 : (Number.GetValue() > o.Number.GetValue());
}

TTestOrder::TTestOrder(bool bare) : TBasicDataObject(kOrderType)
{
    if (bare)
        return;
    // Attach takes over ownership; the members only point at the children held by this object.
    Note = &Attach(std::make_unique<TTestNote>(this, 602));
    Items = &Attach(std::make_unique<TTestItemList>(this, 507));
}

namespace {
// Runs from oldest to newest. A property signed TS200VAR21 is missing from TS100VAR20 data and
// present in TS300VAR22 data.
const char* const kSigns[] = {"TS100VAR20", "TS200VAR21", "TS300VAR22"};
constexpr DataVersionList kVersions{kSigns, nullptr, 3};
} // namespace

std::unique_ptr<TBasicDataObject> TestFactory::CreateObject(int objectType, bool bare)
{
    // Only the order type makes use of bare; an unknown type gives null.
    switch (objectType) {
    case kItemType:
        return std::make_unique<TTestItem>();
    case kOrderType:
        return std::make_unique<TTestOrder>(bare);
    case kNoteType:
        return std::make_unique<TTestNote>();
    default:
        return nullptr;
    }
}

bool TestFactory::CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign)
{
    return kVersions.PropertyInData(propertySign, dataSign);
}

bool TestFactory::IsKnownVersion(const QByteArray& dataSign)
{
    return kVersions.Contains(dataSign);
}

TestFactory& UseTestFactory()
{
    // Static, so the registered pointers stay valid after the calling test ends, and repeated
    // calls register the same object.
    static TestFactory factory;
    RegisterDataObjectFactory(&factory);
    SetDefaultDataObjectFactory(&factory);
    return factory;
}

bool XmllintAccepts(const QByteArray& document)
{
    TempDir dir;
    const QString path = dir.Write(u"doc.xml"_s, document);
    QProcess lint;
    lint.start(u"xmllint"_s, {u"--noout"_s, path});
    // If xmllint cannot be started or takes over 30 seconds, the answer is false, so tests then
    // fail instead of being skipped.
    return lint.waitForFinished(30000) && lint.exitStatus() == QProcess::NormalExit &&
           lint.exitCode() == 0;
}

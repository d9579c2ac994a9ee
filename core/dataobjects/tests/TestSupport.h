#pragma once

#include "DatabaseClient.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"

#include <QStringList>

#include <deque>
#include <vector>

// Records every request it is asked to send and answers from a queue of reply bodies (the
// empty body once the queue is empty). Installed as the process-wide client while it lives.
class RecordingClient : public TDatabaseClient
{
public:
    RecordingClient();
    ~RecordingClient() override;

    void Execute(TStream& stream, const TRequest* request = nullptr) override;
    bool IsBatchEnabled() const override { return Batching; }
    void BeginBatch() override { Events.append(QStringLiteral("begin")); }
    void EndBatch() override { Events.append(QStringLiteral("end")); }
    void QueueRequest(const TRequest* request = nullptr) override;

    // "name=value" pairs of a sent request, in order.
    QStringList Pairs(std::size_t index) const;
    const TRequest& Last() const { return Sent.back(); }

    bool Batching = false;
    std::deque<QByteArray> Replies;
    std::vector<TRequest> Sent;
    QStringList Events;
};

// Objects of a small test data model.
constexpr std::uint16_t kItemType = 50;
constexpr std::uint16_t kOrderType = 60;
constexpr std::uint16_t kNoteType = 70;

class TTestItem : public TBasicDataObject
{
public:
    explicit TTestItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                       bool referential = false)
        : TBasicDataObject(kItemType, owner, linkColumn, referential)
    {}
    TIntegerProperty Number{this, 0, 501};
    TVarcharProperty Name{this, {}, 502};
    TCurrencyProperty Amount{this, {}, 503};
    TTextProperty Memo{this, {}, 504};
    TBlobProperty Data{this, 505};
    TDateProperty Day{this, 0.0, 506};
    TUnsignedIntegerProperty OrderId{this, 0, 507};
    TBooleanProperty Flag{this, false, 508, "TS200VAR21"};

    // Sorts by number (501) or name (502).
    int CompareInColumn(const TBasicDataObject& other, const unsigned* column) const override;
};

class TTestItemList : public TItemsListBase<TTestItem, kItemType, 0>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TTestNote : public TBasicDataObject
{
public:
    explicit TTestNote(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                       bool referential = false)
        : TBasicDataObject(kNoteType, owner, linkColumn, referential)
    {}
    TTextProperty Text{this, {}, 701};
};

// An order: its own values, a plain note (linked through 602) and a list of items (507).
class TTestOrder : public TBasicDataObject
{
public:
    explicit TTestOrder(bool bare = false);
    TVarcharProperty Customer{this, {}, 601};
    TUnsignedIntegerProperty NoteId{this, 0, 602};
    TTestNote* Note = nullptr;
    TTestItemList* Items = nullptr;
};

class TestFactory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) override;
    bool CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign) override;
    bool IsKnownVersion(const QByteArray& dataSign) override;
};

// Registers the test factory once per process and makes it the default.
TestFactory& UseTestFactory();

// Whether xmllint reads the document without complaint (an independent well-formedness check).
bool XmllintAccepts(const QByteArray& document);

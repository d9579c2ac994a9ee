#pragma once

#include "DBServerCore.h"

#include <QByteArrayList>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace Dbstorage {
class TLgDBStorage;
}
struct TLookupReply;

// The ledger's in-process request handler: the core's generic actions on the ledger store, and
// the ledger's own action 51 (document numbers, receipt dates and counts, the links of
// equipment items and cash-basis payments to book entries, the white-list and VIES checks). Every
// failure is an error reply; through the local client it reaches the caller as EDatabaseError with
// code and text.
class TLgDBServer : public TDBServerCore
{
public:
    // The store is not owned and must outlive the handler.
    explicit TLgDBServer(Dbstorage::TLgDBStorage& store);
    Dbstorage::TLgDBStorage& LedgerStore() const { return FLedgerStore; }

protected:
    QString GetCustomErrorText(std::uint32_t code) const override;
    void DoExtendedAction() override;

    virtual void NextDocumentNumber();
    virtual void InternalReceiptsDateRange();
    virtual void CostUpdateReceiptsDateRange();
    virtual void NumberInUse();
    virtual void DeleteNumberDuplicates();
    virtual void InternalReceiptsCount();
    virtual void CostUpdateReceiptsCount();
    virtual void LastDocumentNumber();
    virtual void SyncEquipmentRecordItems();
    virtual void HasCashRegisterPayment();
    virtual void DetachCashRegisterPayments();
    virtual void SwapCashRegisterPayments();
    // The white-list search and the VIES check: the network clients run in the caller's thread
    // and their outcome comes back as an action reply; the store is not touched.
    virtual void VatRegisterSearch();
    virtual void ViesCheck();
    void SendLookupReply(const TLookupReply& reply);

private:
    using TObjectRef = std::pair<int, std::uint32_t>; // class id, object id
    // Runs a service query; false after replying the error of a code it threw.
    bool RunServiceQuery(TQueryRequest& query);
    // Runs the query and replies its first value as text, or null when it found none.
    void ReplyFirstValue(TQueryRequest& query);
    void DocumentDateRange(bool internal);
    void DocumentCount(bool internal);
    // The numbered documents other than the given one that carry the number; false after an
    // error reply.
    bool FindNumberDuplicates(std::uint32_t documentId, int classId, const QString& number,
                              std::vector<TObjectRef>& found);
    // FindNumberDuplicates for the number, class and document the request names.
    bool FindRequestedNumberDuplicates(std::vector<TObjectRef>& found);
    TObjectRef FindReceiptOwner(std::uint32_t documentDataId) const;
    // The payments booked in the entry, in index order; error 5 without the container or index.
    std::vector<std::uint32_t> PaymentsOf(std::uint32_t bookItemId) const;

    Dbstorage::TLgDBStorage& FLedgerStore;
};

// The process-wide handler on the process-wide store.
TLgDBServer& LgDBServer();

#pragma once

#include "InvoiceConverters.h"

#include <QString>

#include <unordered_map>

class TBasicObjectList;

namespace Lgdataspace {
class TBookItemsList;
class TEwBookItemsList;
} // namespace Lgdataspace

// The invoices a book or lump-sum record holds already, by what names an invoice: its e-invoice
// number, or its document number with the contractor's tax number.
class PostedInvoices
{
public:
    // Every live entry of every month of the month's record; of the month alone outside one.
    explicit PostedInvoices(const Lgdataspace::TBookItemsList& month);
    explicit PostedInvoices(const Lgdataspace::TEwBookItemsList& month);

    // Where the record holds the entry's invoice ("m-c 12, poz. 4: ten sam nr KSeF"); empty when
    // it does not.
    QString Find(const TBasicDataObject& entry) const;
    // Notes every live entry of the list whose invoice the record holds.
    void Mark(const TBasicObjectList& imported, ImportedEntryNotes& notes) const;

private:
    struct Keys
    {
        QString Ksef;
        QString NumberAndTaxId; // empty without a document number
    };
    static Keys KeysOf(const TBasicDataObject& entry);
    void Add(const TBasicDataObject& entry, int month);

    std::unordered_map<QString, QString> FByKsef;
    std::unordered_map<QString, QString> FByNumberAndTaxId;
};

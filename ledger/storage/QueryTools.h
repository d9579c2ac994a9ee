#pragma once

#include "Currency.h"
#include "DBStorageCore.h"
#include "DateTime.h"
#include "StringUtils.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace Lgdataspace {
class TBook;
class TCashRegister;
class TEwBook;
class TVatRecord;
} // namespace Lgdataspace

// Helpers shared by the ledger's query builders: parameters, value forms and loading.
namespace Dbstorage::QueryTools {

[[noreturn]] void Fail(std::uint32_t code);

// Parameter i as text, number (digits only; empty gives 0), date or id list. A missing
// parameter throws error 7: a query is never answered from outside its parameter list.
QString Param(const TQueryRequest& query, int i);
std::uint32_t ParamNumber(const TQueryRequest& query, int i);
TDateTime ParamDate(const TQueryRequest& query, int i);
UIntList ParamIds(const TQueryRequest& query, int i);
// A number option: on when parameter i exists and reads as non-zero.
bool ParamOption(const TQueryRequest& query, int i);

// value / 10000 in plain decimal with ".", shortest form ("1500", "-0.5").
QByteArray AmountText(Currency value);
// The same with exactly two decimals ("1500.00").
QByteArray AmountText2(Currency value);
// A template's VAT column: "n/d" when the entry skips VAT accounting, else its qualification
// (that of 0 without a VAT record).
QByteArray VatQualificationText(const Lgdataspace::TVatRecord* vat);

// A fresh object of the class with its stored values and owned objects; null when the factory
// has no class of that id.
std::unique_ptr<TBasicDataObject> LoadTree(TDBStorageCore& store, int classId, std::uint32_t id);

// A book for its figures: its own values, its company (with partners and contributions) and
// its months with their entries, each entry without its contractor and VAT record, which no
// figure reads. A fraction of the cost of the whole tree.
std::unique_ptr<Lgdataspace::TBook> LoadBookFigures(TDBStorageCore& store, std::uint32_t id);

// A lump-sum record for its figures, the same way: its values, company, opening amounts and
// months with their entries and amounts; no entry's contractor or VAT record is read.
std::unique_ptr<Lgdataspace::TEwBook> LoadEwBookFigures(TDBStorageCore& store, std::uint32_t id);

// A cash-basis register for its figures: its values and its items with their payments; no
// item's contractor is read.
std::unique_ptr<Lgdataspace::TCashRegister> LoadCashRegisterFigures(TDBStorageCore& store,
                                                                    std::uint32_t id);

} // namespace Dbstorage::QueryTools

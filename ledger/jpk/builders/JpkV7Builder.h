#pragma once

#include "CommonContainer.h"
#include "DateTime.h"
#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"

#include <QString>

#include <functional>

#include "Book.h"
#include "EwBook.h"
#include "VatRecord.h"

// The JPK_V7 period kinds of the creation window: 1 to 3 the monthly form, 4 to 8 the quarterly
// form; 2 and 7 declaration only, 1 and 4 to 6 records only, 3 and 8 both (8: records of the
// quarter's last month). Values outside 1 to 8 are neither.
bool IsJpkV7KPeriodKind(int periodKind);
bool IsJpkV7MPeriodKind(int periodKind);

namespace Lgdataspace {

// A closure's cancel flag starts false; setting it makes the builder return false.
using TJpkV7SelectVatRecords =
    std::function<void(BorrowingContainer<TVatRecord>& records, bool& cancel)>;
using TJpkV7SelectItems = std::function<void(BorrowingContainer<TBookItem>& items, bool& cancel)>;
using TJpkV7Declaration = std::function<void(TXsdElement& declaration, bool& cancel)>;

// Schema version 1: the entries of the books only.
struct TJpkV7_v1_0_Params
{
    const TBooksList* Books = nullptr;
    const TEwBooksList* EwBooks = nullptr; // not read by this version
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    int Year = 0;
    int Quarter = 0;
    int PeriodKind = 0;
    bool Correction = false;
    QString TaxOfficeCode;
    const TCompany* Company = nullptr;
    QString SystemName;
    TJpkV7SelectItems OnSelectItems;
    TJpkV7Declaration OnDeclaration;
    JpkV7_v1_0::TJpkV7* Structure = nullptr;
};

// Schema version 2: the VAT records of the books or, without books, of the lump-sum records.
struct TJpkV7_v2_0_Params
{
    const TBooksList* Books = nullptr;
    const TEwBooksList* EwBooks = nullptr;
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    int Year = 0;
    int Quarter = 0;
    int PeriodKind = 0;
    bool Correction = false;
    QString TaxOfficeCode;
    const TCompany* Company = nullptr;
    QString SystemName;
    TJpkV7SelectVatRecords OnSelectVatRecords;
    TJpkV7Declaration OnDeclaration;
    JpkV7_v2_0::TJpkV7* Structure = nullptr;
};

// Schema version 3, as version 2; PeriodNo is the quarter of the quarterly form, Scope the
// period kind.
struct TJpkV7_v3_0_Params
{
    const TBooksList* Books = nullptr;
    const TEwBooksList* EwBooks = nullptr;
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    int Year = 0;
    int PeriodNo = 0;
    int Scope = 0;
    bool Correction = false;
    QString TaxOfficeCode;
    const TCompany* Company = nullptr;
    QString SystemName;
    TJpkV7SelectVatRecords OnSelect;
    TJpkV7Declaration OnDeclaration;
    JpkV7_v3_0::TJpkV7* Document = nullptr;
};

} // namespace Lgdataspace

// Fill the initialised binding of the record from the ledger: header, taxpayer, the rows with
// their controls and the declaration. False when a closure cancelled (the document is then to be
// discarded). Values their types reject go to the binding's invalid-value policy; the ledger is
// only read.
bool BuildJpkV7_v1_0(const Lgdataspace::TJpkV7_v1_0_Params* params);
bool BuildJpkV7_v2_0(const Lgdataspace::TJpkV7_v2_0_Params* params);
bool BuildJpkV7_v3_0(const Lgdataspace::TJpkV7_v3_0_Params& params);

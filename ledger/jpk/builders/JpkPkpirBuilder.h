#pragma once

#include "Book.h"
#include "DateTime.h"
#include "Jpkpkpir_v2_0.h"

#include <QString>

namespace Lgdataspace {

struct TJpkPkpir_v2_0_Params
{
    const TBook* Book = nullptr;
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    QString TaxOfficeCode;
    QString FullName;
    QString Nip;
    QString Regon;      // optional
    QString Voivodship; // optional
    QString County;     // optional
    QString Commune;    // optional
    QString Street;     // optional
    QString HouseNo;    // optional
    QString FlatNo;     // optional
    QString City;
    QString PostalCode;                           // optional
    QString PostOffice;                           // optional
    JpkPkpir_v2_0::TJpkPkpir* Document = nullptr; // initialised, still empty
};

} // namespace Lgdataspace

// Fills the initialised binding of the record: the header and the subject from the record (an
// optional text left blank leaves its element out), then the book's part through
// AddJpkPkpirRows. Values their types reject go to the binding's invalid-value policy.
void BuildJpkPkpir(const Lgdataspace::TJpkPkpir_v2_0_Params& params);

// The book's part of the file for the record's period: the year's figures (PKPIRInfo), the
// stock-takings during the year (PKPIRSpis, whatever their date), one row per entry shown in the
// book within the period (PKPIRWiersz, numbered as the book numbers them) and the control sums.
// Writes nothing when the period does not lie in the book's year. The book is only read.
void AddJpkPkpirRows(const Lgdataspace::TBook& book,
                     const Lgdataspace::TJpkPkpir_v2_0_Params& params);

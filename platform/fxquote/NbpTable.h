#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// A table file that is not the central bank's average-rate table.
class ENbpTableError : public Exception
{
public:
    using Exception::Exception;
};

// One currency of a table: the average rate in PLN for Denominator units.
struct NbpRate
{
    QString Code;
    QString Name;
    QString Country;
    std::uint32_t Denominator = 1;
    double Rate = 0;
};

// The central bank's average-rate table (A or B) as its XML file publishes it.
struct NbpTable
{
    QString Number;
    double Date = 0; // days since 1899-12-30
    std::vector<NbpRate> Rates;
};

// Reads a table file: root "tabela_kursow", "numer_tabeli", "data_publikacji" (yyyy-mm-dd) and
// one "pozycja" per currency with "kod_waluty", "przelicznik", "kurs_sredni" ("3,9563") and the
// names. Throws ENbpTableError for anything else.
NbpTable ParseNbpTable(const QByteArray& bytes);

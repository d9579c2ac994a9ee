#pragma once

#include "DateTime.h"

#include <QByteArrayList>
#include <QString>

#include <map>
#include <utility>
#include <vector>

class TBasicDataObject;
struct TQueryRequest;

// A small sales history built through the invoicing model and stored in the process-wide store:
// each document kind with the lines, terms and payments a test gives it.

void Set(TBasicDataObject& object, unsigned property, const QString& text);
TDateTime Day(int y, int m, int d);

struct Line
{
    QString Name;
    double NetPrice;
    double Rate = 23;
    double Quantity = 1;
    int PriceDecimals = 0;
};

struct InvoiceSpec
{
    int Type = 1;
    QString Number;
    TDateTime Issued = 0;
    std::vector<Line> Lines;
    bool StorePayments = false;
    TDateTime Due = 0; // a fixed due date, payable by transfer; none when 0
    std::vector<std::pair<TDateTime, double>> Payments;
    int Scope = 1;
    TDateTime SaleDate = 0; // the issue day when 0
    bool ContinuousSale = false;
    bool Duplicate = false;
    std::uint32_t Currency = 1;
    // Recalculated into this currency at Rate when not 0.
    std::uint32_t RecalcCurrency = 0;
    double Rate = 1;
    int PaymentMode = -1; // the terms' mode when not -1: else by transfer when due, none if not
    std::uint32_t CalculationMode = 1; // net
};

// The description of an invoice without payment information.
InvoiceSpec Spec(int type, const QString& number, TDateTime issued, std::vector<Line> lines);

// A regular invoice issued by "Firma Testowa" to "Kowalski Sp. z o.o.", prices given net.
std::uint32_t StoreInvoice(const InvoiceSpec& spec);
std::uint32_t StoreDailyReport(const QString& number, TDateTime issued);
std::uint32_t StoreMarginInvoice(const QString& number, TDateTime issued);
std::uint32_t StoreCorrectingNote(const QString& number, TDateTime issued);
// A correcting invoice of "FV/1/2024" with one line of 10 net at 23%, before and after the
// correction at the given quantities; net prices given.
std::uint32_t StoreCorrectingInvoice(const QString& number, TDateTime issued, double before,
                                     double after);
// A VAT RR invoice bought from the farmer "Jan Rolnik" (PESEL "850101-12345").
std::uint32_t StoreRRInvoice(const QString& number, TDateTime issued,
                             const std::vector<Line>& lines);
// A receipt with lines at the given gross prices.
std::uint32_t StoreReceipt(const QString& number, TDateTime issued, const std::vector<Line>& lines);

// One row as column id -> cell; several columns of one id keep the last.
using Row = std::map<QByteArray, QByteArray>;
std::vector<Row> Rows(const TQueryRequest& result);
// The serial numbers (column 1793) of the rows.
QByteArrayList Numbers(const TQueryRequest& result);

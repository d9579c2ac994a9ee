#pragma once

#include "DateTime.h"
#include "FxQuoteApi.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class QWidget;
class UiServices;

// The bound entry points of fxquote.so; null until InitCurrExchngRates succeeded.
struct CurrExchngRates
{
    TCER_CreateTable CER_CreateTable = nullptr;
    TCER_GetTableCount CER_GetTableCount = nullptr;
    TCER_DeleteTable CER_DeleteTable = nullptr;
    TCER_DeleteAllTables CER_DeleteAllTables = nullptr;
    TCER_UpdateTableFromURL CER_UpdateTableFromURL = nullptr;
    TCER_GetLastError CER_GetLastError = nullptr;
    TCER_ClearTable CER_ClearTable = nullptr;
    TCER_GetTableNo CER_GetTableNo = nullptr;
    TCER_GetTableDate CER_GetTableDate = nullptr;
    TCER_GetCurrencyCount CER_GetCurrencyCount = nullptr;
    TCER_FindCurrencyByCode CER_FindCurrencyByCode = nullptr;
    TCER_FindCurrencyByName CER_FindCurrencyByName = nullptr;
    TCER_FindCurrencyByCountry CER_FindCurrencyByCountry = nullptr;
    TCER_GetCurrencyRate CER_GetCurrencyRate = nullptr;
    TCER_GetCurrencyDenominator CER_GetCurrencyDenominator = nullptr;
};
const CurrExchngRates& FxQuote();

// Loads the library from path and resolves all fifteen entry points; throws Exception
// "Cannot initialize fxquote.so" when it does not load or lacks one (it is unloaded again then).
void InitCurrExchngRates(const QString& path);

// Where the central bank's table files are and how long a search may wait for its directories.
struct NbpSettings
{
    // Scheme and host of the bank's static data (a build setting); the path "/dane/kursy/xml/"
    // follows.
    QString Host = QStringLiteral(LG_NBP_HOST);
    int WaitLimitMs = 30000;
    QString BaseUrl() const { return Host + QStringLiteral("/dane/kursy/xml/"); }
};
NbpSettings& GetNbpSettings();

// What the search and its download thread share. The thread holds it too, so a search that
// stops waiting leaves it to the thread, which ends on its own within its time-out.
struct THttpThreadParams
{
    std::uint16_t Year = 0;
    int CurrentYear = 0;
    QString BaseUrl;
    int TimeoutMs = 30000;
    QByteArray Document;
    bool Error = false;
    QString ErrorStr;
    std::atomic<bool> Done{false};
    std::atomic<bool> Abandoned{false};
};

// The download thread's work: the previous year's directory (after 2002), CR LF, the year's.
void DownloadTableDirectories(THttpThreadParams& params);

// The address of the newest table of kind letter ('a' or 'b') published on or before date;
// empty when there is none. now stands for the current moment. Throws Exception when the
// directories cannot be fetched in time.
QString FindTableURL(char letter, TDateTime date, TDateTime now);

// Refreshes the library's tables for date: selector 0 (A and B), 'A'/'a' or 'B'/'b'. False after
// telling the user (a window given: the calculator's texts); false without a word for another
// selector.
bool CER_Update(UiServices& ui, QWidget* window, char selector, TDateTime date);

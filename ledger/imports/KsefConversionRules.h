#pragma once

#include "DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TMySettings;

// What the e-invoice import wizard decides without its widgets: the file list, the period, the
// checks before it closes and the label of the active authentication.

struct TFileInfo
{
    QString FileName; // without folder
    QString FilePath; // the folder, ending with "/"
    qint64 Size = 0;
    TDateTime Modified = 0; // 0 when the time could not be read
};

// The chosen files in the order added. Paths are compared exactly: file names on Linux differ
// by letter case.
class KsefConversionFiles
{
public:
    // Adds the file unless its full name is in the list already (false then). A file that
    // cannot be opened throws EFOpenError; the files added before it stay.
    bool Add(const QString& fullName);
    // Indices in any order; those out of range are ignored.
    void Remove(std::vector<int> indices);
    void Clear() { FFiles.clear(); }
    const std::vector<TFileInfo>& Files() const { return FFiles; }
    QStringList Paths() const;

private:
    std::vector<TFileInfo> FFiles;
};

// The size shown for a file: KiB rounded half away from zero, then "K" ("2K" for 1536 bytes).
QString FileSizeText(qint64 size);
// The first moment and the last millisecond of a month.
TDateTime MonthStart(int year, int month);
TDateTime MonthEnd(int year, int month);

struct KsefConversionChoices
{
    int Source = 1;     // 1 on line, 2 files
    int TargetType = 1; // 1 book, 2 lump-sum record, 0 none
    bool Authenticated = false;
    std::uint8_t InvoiceKinds = 0;
    int FileCount = 0;
    bool BookIntoPit = true;
    bool BookIntoVat = true;
    int SubjectType = 0;
    bool ForeignFiles = false;
};

// What "Dalej >>" does: an error that keeps the window open, else the questions to confirm in
// order (a No keeps the window open).
struct KsefConversionStep
{
    QString Error;
    QStringList Questions;
};
KsefConversionStep CheckKsefConversion(const KsefConversionChoices& choices);

// "Aktualne uwierzytelnienie: [KSEF-DEMO-NIP-5265877635]" or "... BRAK".
QString ActiveKsefAuthenticationText(bool authenticated, int clientMode, int clientContextType,
                                     const QString& contextId);

// The KSeF settings page's values; the tokens in clear only while the page shows them.
struct KsefSettingsValues
{
    bool Configure = false;
    bool StoreSession = true;
    int Mode = 2; // 2 demo, 3 production
    int DemoCredentialType = 1;
    QString DemoCredentialToken;
    QString DemoAccessCerFilePath;
    QString DemoAccessKeyFilePath;
    int CredentialType = 1;
    QString CredentialToken;
    QString AccessCerFilePath;
    QString AccessKeyFilePath;
};
KsefSettingsValues LoadKsefSettingsValues(const TMySettings& settings);
// Without Configure only "KsefConfigure" changes. Tokens are stored sealed and trimmed; a token
// that cannot be sealed is stored empty.
void SaveKsefSettingsValues(const KsefSettingsValues& values, TMySettings& settings);

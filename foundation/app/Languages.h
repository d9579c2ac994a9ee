#pragma once

#include "CommonContainerU.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The program's language codes and their two-letter symbols: 0 PL, 1 EN, 2 DE, 3 IT, 4 SE,
// 5 NL, 6 ES, 7 FI, 8 FR.

// The symbol; empty for any other code.
QString LanguageCodeToString(int code);
// The code whose symbol equals the text upper-cased and trimmed of blanks and control
// characters; 255 for any other text.
std::uint8_t StringToLanguageCode(const QByteArray& text);

// One language: a file, one embedded resource, or (complex) several merged into one shell of
// the language library.
class TLanguageRecord : public TObject
{
public:
    TLanguageRecord(QByteArray fileName, int resId, int code);

    virtual QByteArray GetFileName() const { return FFileName; }
    virtual int GetResID() const { return FResID; }
    // Makes the record's shell the library's active shell.
    virtual bool Activate();
    // Loads the texts into the active shell (activate first) and takes over its header.
    virtual bool Load();
    // Reads only the header of the file or resource.
    virtual bool LoadHeader();

    int Code() const { return FCode; }
    int DLLIndex() const { return FDLLIndex; }
    void SetDLLIndex(int value) { FDLLIndex = value; }
    const QByteArray& ISOCode() const { return FISOCode; }
    const QString& Name() const { return FName; }

protected:
    // Steps after the library's load: take the header over when it succeeded.
    bool TakeHeader(bool loaded);

    QByteArray FFileName;
    int FResID = 0;
    int FCode = 0;
    int FDLLIndex = -1;
    QByteArray FISOCode;
    QString FName;
};

class TComplexLanguageRecord : public TLanguageRecord
{
public:
    explicit TComplexLanguageRecord(int code) : TLanguageRecord({}, 0, code) {}

    QByteArray GetFileName() const override;
    int GetResID() const override;
    bool Load() override;
    const QByteArray& GetFileNames(int index) const { return FFileNames.at(std::size_t(index)); }
    int GetResIDs(int index) const { return FResIDs.at(std::size_t(index)); }
    int GetFileNameCount() const { return int(FFileNames.size()); }
    int GetResIDCount() const { return int(FResIDs.size()); }
    void AddFileName(const QByteArray& fileName) { FFileNames.push_back(fileName); }
    void AddResID(int resId) { FResIDs.push_back(resId); }

private:
    std::vector<QByteArray> FFileNames;
    std::vector<int> FResIDs;
};

// An owning list of languages.
class TLanguageContainer : public TCommonContainer
{
public:
    TLanguageRecord* getPointer(int index) const { return ItemAs<TLanguageRecord>(index); }
    TLanguageRecord* getFirst() const { return getPointer(0); }
    TLanguageRecord* getLast() const { return getPointer(getZeroCount()); }
    // The first language on the library's active shell (never one with a negative index).
    TLanguageRecord* GetActive() const;
    TLanguageRecord* FindByCode(int code) const;
    TLanguageRecord* FindByDLLIndex(int index) const;
};

TLanguageContainer& GUILanguages();
TLanguageContainer& DocLanguages();
// Forgets every registered language and the remembered document language; the library's shells
// stay. For tests, which share one process.
void ResetLanguages();

void ActivateGUILang(int code);
void ActivateDocLang(int code);
// Registers an embedded GUI language on shell 0 (reads its header only).
void LoadEmbeddedGUILang(int code, int resId);
void LoadEmbeddedGUILang(int code, const std::vector<int>& resIds);
// Registers an embedded document language in a new shell of its own and loads it.
bool LoadEmbeddedDocLang(int code, int resId);
bool LoadEmbeddedDocLang(int code, const std::vector<int>& resIds);
// Remembers the active document language and activates a GUI language; BackToDocLang returns.
void SwitchToGUILang(int code);
void BackToDocLang();
// Makes language's shell hold exactly the sections and values of reference's; true when it
// changed anything. The active shell is restored afterwards.
bool VerifyResource(TLanguageRecord& reference, TLanguageRecord& language);

// The embedded language parts of the main program, in loading order; its GUI language code.
inline const std::vector<int> kMainProgramLanguageParts{20102, 10002, 10202, 10402, 10502, 20202};
inline constexpr int kMainProgramLanguageCode = 1;

// Hands the library the program's embedded language data (data/languages/<id>.lng, compiled in).
void InstallProgramLanguageResources();
// The embedded data of id; empty when the program carries none.
QByteArray EmbeddedLanguageData(int id);

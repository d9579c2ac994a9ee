#pragma once

#include <QString>

#include <cstdint>

// The version texts a program carries, in place of a version resource. A program makes its own
// reachable through LG_PROGRAM_VERSION_RESOURCE; a storage library loaded into the program finds
// the program's (never its own), so both report the running program's version.
struct VersionResource
{
    const char16_t* FileVersion;
    const char16_t* ProductName;
    const char16_t* ProductVersion;
    const char16_t* LegalCopyright;
};

// The exported accessor's name, looked up in the running program with dlsym.
inline constexpr char kProgramVersionResourceSymbol[] = "Lg_ProgramVersionResource";

// Defines the running program's version resource. Use once, in the program's own sources (never
// in a library), and link the program with lg_export_program_identity() so that the accessor is
// visible to the libraries it loads.
#define LG_PROGRAM_VERSION_RESOURCE(fileVersion, productName, productVersion, copyright)           \
    extern "C" __attribute__((visibility("default"))) const VersionResource*                       \
    Lg_ProgramVersionResource() noexcept                                                           \
    {                                                                                              \
        static const VersionResource resource{fileVersion, productName, productVersion,            \
                                              copyright};                                          \
        return &resource;                                                                          \
    }

// The running program's version resource; null when the program carries none.
const VersionResource* ProgramVersionResource();

// Who a deliverable is: the identity every module asks instead of spelling names itself.
class TMyApplicationBase
{
public:
    virtual ~TMyApplicationBase() = default;
    TMyApplicationBase(const TMyApplicationBase&) = delete;
    TMyApplicationBase& operator=(const TMyApplicationBase&) = delete;

    const QString& Title() const { return FTitle; }
    const QString& ProductVersion() const { return FProductVersion; }
    const QString& FileVersion() const { return FFileVersion; }
    const QString& ProductName() const { return FProductName; }
    const QString& VersionSuffix() const { return FVersionSuffix; }
    const QString& PublisherEmail() const { return FPublisherEmail; }
    const QString& PublisherWebsite() const { return FPublisherWebsite; }
    const QString& IniFile() const { return FIniFile; }
    const QString& DataFile() const { return FDataFile; }
    const QString& VersionSign() const { return FVersionSign; }
    const QString& ArchiveVersionSign() const { return FArchiveVersionSign; }
    std::int32_t AppId() const { return FAppId; }
    const QString& HelpFile() const { return FHelpFile; }
    const QString& Copyright() const { return FCopyright; }
    const QString& Mutex() const { return FMutex; }

    // The running program's folder with a trailing "/"; in a library, the folder of the program
    // that loaded it.
    QString Directory() const { return GetDirectory(); }
    QString HintsDirectory() const { return GetHintsDirectory(); }
    QString ShortName() const { return GetShortName(); }

protected:
    TMyApplicationBase(); // reads the running program's version resource

    virtual void InitializeValues();
    virtual QString GetDirectory() const;
    virtual QString GetHintsDirectory() const;
    virtual QString GetShortName() const;

    QString FTitle;
    QString FProductVersion;
    QString FFileVersion;
    QString FProductName;
    QString FVersionSuffix;
    QString FPublisherEmail;
    QString FPublisherWebsite;
    QString FIniFile;
    QString FDataFile;
    QString FVersionSign;
    QString FArchiveVersionSign;
    std::int32_t FAppId = 0;
    QString FHelpFile;
    QString FCopyright;
    QString FMutex;
};

#pragma once

#include "LibraryBinding.h"

#include <QString>

#include <span>
#include <string_view>

// The run-time binding of one of the suite's libraries: its file, the entry points it must
// export and the texts of a refused bind. Each library has one unit per process.
class TLibraryUnit
{
public:
    struct Spec
    {
        const char16_t* FileName;
        std::span<const char* const> Names;
        const char16_t* LoadFailed;
        const char16_t* EntryMissing;
    };

    explicit TLibraryUnit(const Spec& spec) : FSpec(spec) {}

    // Binds the file at path (binding again loads it afresh). Throws Exception with the unit's
    // texts; the unit is then unbound.
    void Init(const QString& path);
    void Free() { FBinding.Free(); }
    bool IsBound() const { return FBinding.IsBound(); }
    QString FileName() const { return QString::fromUtf16(FSpec.FileName); }
    // The resolved entry point; throws EInvalidOperation while unbound or for a name the unit
    // does not bind.
    void* Entry(std::string_view name) const;
    template <typename Fn> Fn* Entry(std::string_view name) const
    {
        return reinterpret_cast<Fn*>(Entry(name));
    }

private:
    Spec FSpec;
    LibraryBinding FBinding;
};

// An entry point typed by its declaration: LG_ENTRY(Shapemathlib(), Geom_RectWidth)(&rect).
#define LG_ENTRY(unit, name) ((unit).Entry<decltype(name)>(#name))

// The units. A bound library stays loaded until the process ends; the free operations exist for
// tests and are called by no program.
TLibraryUnit& Shapemathlib();
TLibraryUnit& Pixkit();
TLibraryUnit& Billvault();
TLibraryUnit& Stockvault();

void InitShapemathLib(const QString& path);
void FreeShapemath();
void InitPixkit(const QString& path);
void FreePixkit();
void InitBillvault(const QString& path);
void FreeBillvault();
void InitStockvault(const QString& path);
void FreeStockvault();

// The library file in the running program's folder (the identity's Directory).
QString ProgramLibraryPath(const TLibraryUnit& unit);

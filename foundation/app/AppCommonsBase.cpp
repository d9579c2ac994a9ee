#include "AppCommonsBase.h"

#include "Paths.h"

#include <dlfcn.h>

using namespace Qt::StringLiterals;

const VersionResource* ProgramVersionResource()
{
    // RTLD_DEFAULT searches the program and its global libraries, never a library loaded with
    // RTLD_LOCAL: a storage library therefore finds the program's resource, not one of its own.
    using Accessor = const VersionResource* (*)() noexcept;
    void* symbol = ::dlsym(RTLD_DEFAULT, kProgramVersionResourceSymbol);
    return symbol ? reinterpret_cast<Accessor>(symbol)() : nullptr;
}

TMyApplicationBase::TMyApplicationBase()
{
    // Not a virtual call at this point: the base reading is what every deliverable uses.
    TMyApplicationBase::InitializeValues();
}

void TMyApplicationBase::InitializeValues()
{
    const VersionResource* resource = ProgramVersionResource();
    if (!resource)
        return;
    const auto text = [](const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); };
    FFileVersion = text(resource->FileVersion);
    FProductName = text(resource->ProductName);
    FProductVersion = text(resource->ProductVersion);
    FCopyright = text(resource->LegalCopyright);
}

QString TMyApplicationBase::GetDirectory() const
{
    QString folder = ProgramFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString TMyApplicationBase::GetHintsDirectory() const
{
    return GetDirectory() + u"Hints/"_s;
}

QString TMyApplicationBase::GetShortName() const
{
    return FTitle + u' ' + FProductVersion + FVersionSuffix;
}

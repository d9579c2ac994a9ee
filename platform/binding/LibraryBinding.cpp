#include "LibraryBinding.h"

#include "Exception.h"

#include <QFile>

#include <dlfcn.h>

LibraryBinding::~LibraryBinding() = default;

void LibraryBinding::Bind(const QString& path, std::span<const char* const> names,
                          const Texts& texts)
{
    Free();
    FLoaderError.clear();
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        FLoaderError = QString::fromLocal8Bit(::dlerror());
        throw Exception(texts.LoadFailed);
    }
    std::vector<void*> entries;
    entries.reserve(names.size());
    for (const char* name : names) {
        void* entry = ::dlsym(handle, name);
        if (!entry) {
            FLoaderError = QString::fromLatin1(name);
            ::dlclose(handle);
            throw Exception(texts.EntryMissing);
        }
        entries.push_back(entry);
    }
    FHandle = handle;
    FEntries = std::move(entries);
    FNames.assign(names.begin(), names.end());
}

void* LibraryBinding::Entry(std::string_view name) const
{
    for (std::size_t i = 0; i < FNames.size(); ++i)
        if (FNames[i] == name)
            return FEntries[i];
    return nullptr;
}

void LibraryBinding::Free()
{
    if (FHandle)
        ::dlclose(FHandle);
    FHandle = nullptr;
    FEntries.clear();
    FNames.clear();
}

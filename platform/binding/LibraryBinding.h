#pragma once

#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Binds a shared module at run time: loads it by full path and resolves every entry point by
// name. A module that lacks any entry point is unloaded and not used at all. Within a process all
// bindings of one file reach the same loaded module (the loader counts references).
class LibraryBinding
{
public:
    struct Texts
    {
        QString LoadFailed;   // the file does not load
        QString EntryMissing; // an entry point is missing
    };

    LibraryBinding() = default;
    ~LibraryBinding(); // does not unload: a bound module stays loaded until the process ends
    LibraryBinding(const LibraryBinding&) = delete;
    LibraryBinding& operator=(const LibraryBinding&) = delete;

    // Loads path and resolves names in order; binding again loads afresh. Throws Exception with
    // texts.LoadFailed or texts.EntryMissing; on failure the binding is left unbound.
    void Bind(const QString& path, std::span<const char* const> names, const Texts& texts);
    // Unloads the module and clears every slot.
    void Free();
    bool IsBound() const { return FHandle != nullptr; }
    // The address of the index-th name given to Bind.
    void* Entry(std::size_t index) const { return FEntries.at(index); }
    // The address of the entry point of that name, or null when it was not among the names bound.
    void* Entry(std::string_view name) const;
    // Why the last Bind failed, as the loader said it (for logs, not for the user).
    const QString& LoaderError() const { return FLoaderError; }

private:
    void* FHandle = nullptr;
    std::vector<void*> FEntries;
    std::vector<std::string> FNames;
    QString FLoaderError;
};

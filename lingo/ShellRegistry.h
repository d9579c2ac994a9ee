#pragma once

#include "LanguageShell.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Guilingo {

// The loaded shells. A slot keeps its index for the life of the process (freeing empties it);
// there is always at least one shell and the active index always names one. Lock() guards the
// slots for the exports that name a shell; it is re-entrant.
class ShellRegistry
{
public:
    ShellRegistry();
    static ShellRegistry& Instance();

    std::recursive_mutex& Lock() { return FLock; }

    bool Valid(unsigned index) const { return index < FSlots.size() && FSlots[index]; }
    LanguageShell& Shell(unsigned index) const { return *FSlots[index]; }
    LanguageShell& Active() const { return *FSlots[FActive]; }
    unsigned ActiveIndex() const { return FActive; }

    unsigned CreateNewShell();
    unsigned ShellCount() const;
    bool Activate(unsigned index);
    bool FreeShell(unsigned index);
    bool FreeAllShells();

    // Headers found by the last scan for available languages.
    std::vector<LangHeader>& Available() { return FAvailable; }

private:
    std::recursive_mutex FLock;
    std::vector<std::unique_ptr<LanguageShell>> FSlots;
    unsigned FActive = 0;
    std::vector<LangHeader> FAvailable;
};

} // namespace Guilingo

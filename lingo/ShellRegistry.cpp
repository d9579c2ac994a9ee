/*
 * Keeps the shells in numbered slots and tracks which one is active. None of these methods takes
 * the lock, so callers that need it must hold it around the call and while they use the shell.
 */
#include "ShellRegistry.h"

#include <algorithm>

namespace Guilingo {

ShellRegistry::ShellRegistry()
{
    CreateNewShell();
}

ShellRegistry& ShellRegistry::Instance()
{
    static ShellRegistry registry;
    return registry;
}

unsigned ShellRegistry::CreateNewShell()
{
    FSlots.push_back(std::make_unique<LanguageShell>());
    return unsigned(FSlots.size() - 1);
}

unsigned ShellRegistry::ShellCount() const
{
    return unsigned(
        std::count_if(FSlots.begin(), FSlots.end(), [](const auto& s) { return bool(s); }));
}

bool ShellRegistry::Activate(unsigned index)
{
    if (!Valid(index))
        return false;
    FActive = index;
    return true;
}

bool ShellRegistry::FreeShell(unsigned index)
{
    if (!Valid(index))
        return false;
    FSlots[index].reset();
    if (ShellCount() == 0)
        CreateNewShell();
    // The first filled slot becomes active, whichever was freed: with slots 0 to 2 filled and 2
    // active, freeing 1 makes 0 active.
    FActive =
        unsigned(std::find_if(FSlots.begin(), FSlots.end(), [](const auto& s) { return bool(s); }) -
                 FSlots.begin());
    return true;
}

bool ShellRegistry::FreeAllShells()
{
    if (FSlots.empty())
        return false;
    FSlots.clear();
    FActive = CreateNewShell();
    return true;
}

} // namespace Guilingo

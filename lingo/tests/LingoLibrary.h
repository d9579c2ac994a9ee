/*
 * Binds lingo.so from a given folder and hands out its entry points as typed function pointers.
 * GTL uses one name twice: decltype of its declaration gives the pointer type, and its spelling is
 * looked up in kLingoEntryNames, where the position found selects the bound address.
 */
#pragma once

#include "LibraryBinding.h"
#include "LingoExports.h"

#include <QString>

#include <cstring>
#include <stdexcept>

// lingo.so bound by name as the programs bind it; GTL(name) gives the typed entry point.
class LingoLibrary
{
public:
    explicit LingoLibrary(const QString& folder)
    {
        FBinding.Bind(folder + QStringLiteral("/lingo.so"), kLingoEntryNames,
                      {QStringLiteral("Cannot initialize lingo.so"),
                       QStringLiteral("Cannot initialize lingo.so.")});
    }

    template <class Fn> Fn Entry(const char* name) const
    {
        for (std::size_t i = 0; i < std::size(kLingoEntryNames); ++i)
            if (std::strcmp(kLingoEntryNames[i], name) == 0)
                return reinterpret_cast<Fn>(FBinding.Entry(i));
        // Reached when a declared function is absent from the table; an undeclared name already
        // fails to compile in GTL.
        throw std::invalid_argument(name);
    }

private:
    LibraryBinding FBinding;
};

#define GTL(lib, name) (lib).Entry<decltype(&::name)>(#name)

#pragma once

#include "Exception.h"
#include "LibraryBinding.h"

#include <QString>

#include <cstddef>
#include <mutex>
#include <optional>

// A system library's functions as typed pointers, bound on first use instead of with the program.
// LIST is an X-macro of (field, function) pairs; LG_BOUND_FUNCTIONS(Name, LIST) declares struct
// Name with one pointer per function and the functions' names in list order.
#define LG_BOUND_FUNCTION_FIELD(field, function) decltype(&function) field = nullptr;
#define LG_BOUND_FUNCTION_NAME(field, function) #function,
#define LG_BOUND_FUNCTION_SET(field, function)                                                     \
    functions.field = reinterpret_cast<decltype(&function)>(binding.Entry(index++));
#define LG_BOUND_FUNCTIONS(Name, LIST)                                                             \
    struct Name                                                                                    \
    {                                                                                              \
        LIST(LG_BOUND_FUNCTION_FIELD)                                                              \
        static constexpr const char* kNames[] = {LIST(LG_BOUND_FUNCTION_NAME)};                    \
        static void Set(Name& functions, const LibraryBinding& binding)                            \
        {                                                                                          \
            std::size_t index = 0;                                                                 \
            LIST(LG_BOUND_FUNCTION_SET)                                                            \
        }                                                                                          \
    }

// Binds fileName's functions. Nullopt, with why in the loader's words in loaderError, when the
// file does not load or lacks one of them. A bound library stays loaded until the process ends,
// so the pointers stay valid.
template <class Functions>
std::optional<Functions> BindFunctions(const QString& fileName, QString& loaderError)
{
    LibraryBinding binding;
    try {
        binding.Bind(fileName, Functions::kNames, {});
    } catch (const Exception&) {
        loaderError = binding.LoaderError();
        return std::nullopt;
    }
    Functions functions;
    Functions::Set(functions, binding);
    return functions;
}

// The process's functions made by load() on the first call (one set per call site); a load that
// throws is tried again on the next call.
template <class Functions, class Load> const Functions& LoadedOnce(Load load)
{
    static Functions functions;
    static std::once_flag once;
    std::call_once(once, [&] { functions = load(); });
    return functions;
}

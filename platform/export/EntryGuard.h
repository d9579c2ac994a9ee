#pragma once

#include <cstddef>
#include <cstring>
#include <exception>
#include <utility>

// The one guard that every extern "C" entry point of a shared module runs its work through: no
// exception leaves a module. A failure becomes the entry point's failure answer, and its text
// stays on the failing thread as LastEntryError() until the next failure there, so that it can be
// diagnosed (in a debugger, a core file, or a test that compiles the entry points in). A success
// leaves the text as it is, as errno does.
//
// The text lives in a fixed buffer: recording it never allocates or throws, and a thread-local
// object with a destructor would keep the module from being unloaded.

inline constexpr std::size_t kLastEntryErrorSize = 512;

namespace EntryGuardDetail {

inline char* LastErrorBuffer() noexcept
{
    static thread_local char text[kLastEntryErrorSize] = {};
    return text;
}

// Call only inside a catch block: keeps the text of the exception being handled, cut to fit.
inline void RecordCurrentException() noexcept
{
    const char* text = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    if (!text)
        text = "";
    std::size_t length = ::strnlen(text, kLastEntryErrorSize - 1);
    // A cut text ends before the character it would split.
    if (text[length] != '\0')
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    char* buffer = LastErrorBuffer();
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

} // namespace EntryGuardDetail

// The text of this thread's last failure in an entry point (UTF-8); empty before the first one.
inline const char* LastEntryError() noexcept
{
    return EntryGuardDetail::LastErrorBuffer();
}

// Runs work; any exception gives failure instead.
template <typename R, typename Work> R GuardedEntry(R failure, Work&& work) noexcept
{
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        EntryGuardDetail::RecordCurrentException();
        return failure;
    }
}

// The same for entry points that answer nothing.
template <typename Work> void GuardedEntry(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        EntryGuardDetail::RecordCurrentException();
    }
}

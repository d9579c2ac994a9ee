#pragma once

#include "ScriptedUi.h"

#include <functional>
#include <utility>

// The services of a test whose user, with the next message box up, does something else first
// (a close of the program's meanwhile, say), then answers it from the script.
class HeldUi : public ScriptedUi
{
public:
    using ScriptedUi::ScriptedUi;

    // Runs once, while the next message box is up.
    std::function<void()> WhileUp;

    int MessageBox(const QString& text, unsigned flags, const QString& caption = {}) override
    {
        if (const std::function<void()> meanwhile = std::exchange(WhileUp, {}))
            meanwhile();
        return ScriptedUi::MessageBox(text, flags, caption);
    }
};

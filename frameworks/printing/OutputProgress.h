#pragma once

// What a long output operation shows while it works: the progress window in the program, a
// script in tests. The operation asks GoOn at every step and page break and stops on false.
class OutputProgress
{
public:
    enum class Operation
    {
        Preview,
        Printing,
        Pdf
    };

    virtual ~OutputProgress() = default;
    // Sets the texts for the operation, resets the cancel state and shows itself (not modally).
    virtual void Start(Operation operation) = 0;
    // Lets pending window messages through; false once the user cancelled.
    virtual bool GoOn() = 0;
    virtual void Finish() = 0;
};

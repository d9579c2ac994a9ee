#pragma once

// The steps a window runs when it becomes active, once per showing: the boxes they open give the
// activation back when they close, which must not start them again.
class ActivationSteps
{
public:
    // A new showing: the next activation runs the steps.
    void Arm() { FPending = true; }
    // Whether this activation runs them; true once per Arm.
    bool Take()
    {
        const bool run = FPending;
        FPending = false;
        return run;
    }

private:
    bool FPending = false;
};

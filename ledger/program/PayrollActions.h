#pragma once

// Enables the main window's actions of the company records: fixed assets, equipment and the
// payroll. lg's start calls it before it makes the main window.
void RegisterPayrollActions();

#pragma once

// Enables the main window's JPK commands (JPK_V7, JPK_PKPIR, JPK_VAT). lg's start calls it before
// it makes the main window.
void RegisterJpkActions();

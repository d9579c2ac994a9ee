#pragma once

// Gives the ledger factory the VAT-7 classes and enables the main window's VAT-7 command. lg's
// start calls it before it makes the main window.
void RegisterVat7Actions();

/*
 * Keeps the either-or choices of the converters consistent by clearing the opposite list or flag
 * in each setter.
 */
#include "InvoiceConverters.h"

// The other kind is cleared whatever the argument, so passing null leaves neither set.
void ImportTargetLists::SetBookItemsList(Lgdataspace::TBookItemsList* list)
{
    FBookItems = list;
    FEwBookItems = nullptr;
}

void ImportTargetLists::SetCollectiveBookItemsList(Lgdataspace::TBookItemsList* list)
{
    FCollectiveBookItems = list;
    FCollectiveEwBookItems = nullptr;
}

void ImportTargetLists::SetEwBookItemsList(Lgdataspace::TEwBookItemsList* list)
{
    FEwBookItems = list;
    FBookItems = nullptr;
}

void ImportTargetLists::SetCollectiveEwBookItemsList(Lgdataspace::TEwBookItemsList* list)
{
    FCollectiveEwBookItems = list;
    FCollectiveBookItems = nullptr;
}

void TKsefToLgConverter::SetOwnInvoices(bool value)
{
    Options.OwnInvoices = value;
    // Setting false leaves the other flag alone, so both can be off.
    if (value)
        Options.ForeignInvoices = false;
}

void TKsefToLgConverter::SetForeignInvoices(bool value)
{
    Options.ForeignInvoices = value;
    if (value)
        Options.OwnInvoices = false;
}

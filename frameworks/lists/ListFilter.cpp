/*
 * Chooses stored or shown cell text by filter kind and column type.
 */
#include "ListFilter.h"

bool ListFilterUsesStoredText(int kind, std::uint32_t columnType)
{
    return kind != 0 || columnType == 7 || columnType == 8 || columnType == 9;
}

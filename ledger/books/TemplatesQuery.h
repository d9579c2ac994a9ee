#pragma once

#include <QString>

#include <cstdint>

class TObjectListBaseWnd;

// What sets one book kind's template windows apart: their names and the stored templates' query.
struct TemplatesKind
{
    QString ObjectName;
    QString Caption;
    int ClassId = 0;
    std::uint32_t QueryId = 0;
    int KeyColumn = 0; // the template's id, not shown
    std::uint32_t AmountColumn = 0;
};

// Names wnd and makes it list the kind's templates, in navy as every templates list, the amounts
// as the books show them.
void ListTemplates(TObjectListBaseWnd& wnd, const TemplatesKind& kind);

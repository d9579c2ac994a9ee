#pragma once

#include <QString>

#include <vector>

// The parsed markup as the tree builder reads it: names, attributes in document order, child
// elements in order and the text contents in order.
struct MarkupAttribute
{
    QString Name;
    QString Value;
};

struct MarkupElement
{
    QString Name;
    std::vector<MarkupAttribute> Attributes;
    std::vector<MarkupElement> Children;
    std::vector<QString> Texts;
};

/*
 * Fills a combo box with the eight fixed scopes, numbering them from 1 in table order.
 */
#include "JpkV7ScopeFrm.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

// The position is the value: "deklaracja kwartalna" is seventh and so has value 7. Inserting or
// moving a text renumbers those after it.
constexpr const char16_t* kScopes[] = {
    u"ewidencja miesięczna",
    u"deklaracja miesięczna",
    u"deklaracja miesięczna z ewidencją za ten sam okres",
    u"ewidencja kwartalna za 1 m-c",
    u"ewidencja kwartalna za 2 m-c",
    u"ewidencja kwartalna za 3 m-c",
    u"deklaracja kwartalna",
    u"deklaracja kwartalna z ewidencją za ostatni miesiąc",
};

} // namespace

TJpkV7ScopeFrame::TJpkV7ScopeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"JpkV7ScopeFrame"_s);
    CBDictionary->setObjectName(u"CBScope"_s);
    CBDictionary->setMaxVisibleItems(8);
    Reload(false);
}

void TJpkV7ScopeFrame::FillOptions()
{
    int value = 0;
    for (const char16_t* text : kScopes)
        AddOption(++value, QString::fromUtf16(text));
}

/*
 * Offers three modes with the fixed values 0, 1 and 2, captioned from the current language's
 * texts.
 */
#include "MidClassModeFrm.h"

#include "LanguageTexts.h"

using namespace Qt::StringLiterals;

TMidClassModeFrame::TMidClassModeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"MidClassModeFrame"_s);
    Reload(false);
}

void TMidClassModeFrame::FillOptions()
{
    struct Mode
    {
        int Value;
        const char16_t* Key;
    };
    // The value is written out beside its key, so reordering the rows changes only the order of
    // display.
    static constexpr Mode kModes[] = {
        {0, u"MIDCLASSMODE_SKIP"}, {1, u"MIDCLASSMODE_MONTHLY"}, {2, u"MIDCLASSMODE_YEARLY"}};
    for (const Mode& mode : kModes)
        AddOption(mode.Value, CurrentLanguageTexts().Text(u"DBALIASES", QStringView(mode.Key)));
}

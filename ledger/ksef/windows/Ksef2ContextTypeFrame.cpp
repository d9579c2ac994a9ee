/*
 * Supplies the fixed options of the context selector from a constant table of ids, text keys and
 * built-in texts. The helper that turns such a table into frame options also serves the credential
 * type frame.
 */
#include "Ksef2ContextTypeFrame.h"

#include "Ksef2WindowSupport.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

constexpr Ksef2DictionaryEntry kContextTypes[] = {
    {1, "KSEFCONTEXTTYPE_NIP", u"NIP"},
    {2, "KSEFCONTEXTTYPE_NIPVATUE", u"NIPVATUE"},
    {3, "KSEFCONTEXTTYPE_INTERNAL", u"identyfikator wewnętrzny"},
};

} // namespace

void FillKsef2Dictionary(TStaticDictionaryListFrame& frame, const Ksef2DictionaryEntry* entries,
                         int count)
{
    // Options appear in table order; fromUtf16 gets no length, so each text must end in a zero, as
    // u"" literals do.
    for (int i = 0; i < count; ++i)
        frame.AddOption(entries[i].Id, Ksef2Text("KSEF2DBALIASES", entries[i].Key,
                                                 QString::fromUtf16(entries[i].Text)));
}

TKsef2ContextTypeFrame::TKsef2ContextTypeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"ContextTypeFrame"_s);
    Reload(false);
}

void TKsef2ContextTypeFrame::FillOptions()
{
    FillKsef2Dictionary(*this, kContextTypes, std::size(kContextTypes));
}

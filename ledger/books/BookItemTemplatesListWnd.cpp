/*
 * Describes the list of stored entry templates to the base class by its query, columns and two
 * leading filters, and supplies the two ways a new template comes about: blank, or as a copy of a
 * stored one. The base fills FFilters during its own construction, which is why the two filter
 * members can be taken from it right after.
 */
#include "BookItemTemplatesListWnd.h"

#include "BookItemTemplateLogic.h"
#include "BookItemTemplateWnd.h"

#include "BookItemTemplate.h"
#include "LedgerClassIds.h"
#include "ListFilterWnd.h"
#include "ListMultifilterWnd.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookItemTemplatesListWnd::TBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                                                     TBookItemTemplateWnd& editWnd,
                                                     TListMultifilterPickerWnd& valuesPicker,
                                                     QWidget* parent)
    : TemplatesListWnd(
          ui, printing, editWnd,
          {.Templates = {.ObjectName = u"BookItemTemplatesListWnd"_s,
                         .Caption = u"Szablony wpisów do księgi przychodów i rozchodów"_s,
                         .ClassId = kBookItemTemplateClass,
                         .QueryId = 33,
                         .KeyColumn = 741,
                         .AmountColumn = 237},
           .CaptionSection = u"BOOKITEMTEMPLATESLISTWND"_s,
           .CustomerColumn = 242,
           .SumAmounts = true,
           .LeadingFilters = [&valuesPicker, &ui](QWidget* panel) -> std::vector<Filter> {
               // The order matters: EventFilter and AccountFilter below take entries 0 and 1 and
               // cast them unchecked to these frame types. A filter put ahead of them needs those
               // indexes changed too.
               return {{235, new TListFilterFrame(panel), true},
                       {238, new TListMultifilterFrame(valuesPicker, ui, panel), false}};
           }},
          parent),
      EventFilter(static_cast<TListFilterFrame*>(FFilters[0].Frame)),
      AccountFilter(static_cast<TListMultifilterFrame*>(FFilters[1].Frame))
{
    EventFilter->setObjectName(u"EventFilter"_s);
    AccountFilter->setObjectName(u"AccountFilter"_s);
}

TBookItemTemplatesListWnd::~TBookItemTemplatesListWnd() = default;

std::unique_ptr<TBasicDataObject> TBookItemTemplatesListWnd::NewTemplate() const
{
    return std::make_unique<TBookItemTemplate>();
}

std::unique_ptr<TBasicDataObject> TBookItemTemplatesListWnd::CopyAsNew(std::uint32_t id) const
{
    // The source lives just for this call, so the returned copy must not refer back to it.
    TBookItemTemplate source;
    source.SetId(id);
    source.Retrieve(0);
    return BookItemTemplateLogic::CopyAsNew(source);
}

/*
 * Sets up the shared list window for stored lump-sum entry templates and gives it the objects for
 * its two ways of making one: an empty template for adding and a filled one for cloning. Both are
 * handed over as new objects that the caller owns.
 */
#include "EwBookItemTemplatesListWnd.h"

#include "EwBookItemTemplateLogic.h"
#include "EwBookItemTemplateWnd.h"

#include "EwBookItemTemplate.h"
#include "LedgerClassIds.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TEwBookItemTemplatesListWnd::TEwBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                                                         TEwBookItemTemplateWnd& editWnd,
                                                         QWidget* parent)
    : TemplatesListWnd(ui, printing, editWnd,
                       {.Templates = {.ObjectName = u"EwBookItemTemplatesListWnd"_s,
                                      .Caption = u"Szablony wpisów do ewidencji ryczałtu"_s,
                                      .ClassId = kEwBookItemTemplateClass,
                                      .QueryId = 55,
                                      .KeyColumn = 1381,
                                      .AmountColumn = 1288},
                        .CaptionSection = u"EWBOOKITEMTEMPLATESLISTWND"_s,
                        .CustomerColumn = 1278,
                        .SumAmounts = false,
                        .SidePanel = true,
                        .LeadingFilters = {}},
                       parent)
{}

TEwBookItemTemplatesListWnd::~TEwBookItemTemplatesListWnd() = default;

std::unique_ptr<TBasicDataObject> TEwBookItemTemplatesListWnd::NewTemplate() const
{
    return std::make_unique<TEwBookItemTemplate>();
}

std::unique_ptr<TBasicDataObject> TEwBookItemTemplatesListWnd::CopyAsNew(std::uint32_t id) const
{
    // The stored template is read into a local object that ends with this call, so the result has
    // to be an independent object. The id must be set before Retrieve, since it tells which record
    // to read.
    TEwBookItemTemplate source;
    source.SetId(id);
    source.Retrieve(0);
    return EwBookItemTemplateLogic::CopyAsNew(source);
}

/*
 * Takes a document tree through layout and output. Paginate resolves and measures the page items
 * and can run a counting pass; Render and RenderRange then run a drawing pass over the same items
 * and need a canvas set beforehand. Device, canvas, resolution and scale are one set of values for
 * the process, and constructing or destroying a document empties the node registry, so one tree is
 * served at a time.
 */
#include "Document.h"

#include "Canvas.h"
#include "CommonHelpers.h"
#include "ItemKinds.h"
#include "Markup.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct DocumentSettings
{
    Canvas* Device = nullptr;
    Canvas* Canvas_ = nullptr;
    std::uint32_t Resolution = 0;
    std::uint32_t PhysicalWidth = 0;
    std::uint32_t PhysicalHeight = 0;
    double Scale = 1.0;
};

DocumentSettings& Settings()
{
    static DocumentSettings settings;
    return settings;
}

} // namespace

TDocument::TDocument(TTypesetter* renderer) : TDocItem(nullptr, etDocument), FRenderer(renderer)
{
    // A new tree starts the registry again: the document is node 1.
    ClearNodeRegistry();
    // The base constructor took an id from the old counter, say 58, and the clear dropped that
    // entry; registering again gives 1.
    ReRegister();
}

TDocument::~TDocument()
{
    // Children unregister against an empty registry; any other tree's ids die with this one.
    ClearNodeRegistry();
}

void TDocument::SetDevice(Canvas* device)
{
    Settings().Device = device;
}
void TDocument::SetCanvas(Canvas* canvas)
{
    Settings().Canvas_ = canvas;
}
void TDocument::SetResolution(std::uint32_t value)
{
    Settings().Resolution = value;
}
void TDocument::SetPhysicalWidth(std::uint32_t value)
{
    Settings().PhysicalWidth = value;
}
void TDocument::SetPhysicalHeight(std::uint32_t value)
{
    Settings().PhysicalHeight = value;
}
void TDocument::SetScale(double value)
{
    Settings().Scale = value;
}
Canvas* TDocument::GetDevice()
{
    return Settings().Device;
}
Canvas* TDocument::GetCanvas()
{
    return Settings().Canvas_;
}
std::uint32_t TDocument::GetResolution()
{
    return Settings().Resolution;
}
std::uint32_t TDocument::GetPhysicalWidth()
{
    return Settings().PhysicalWidth;
}
std::uint32_t TDocument::GetPhysicalHeight()
{
    return Settings().PhysicalHeight;
}
double TDocument::GetScale()
{
    return Settings().Scale;
}

TPage* TDocument::GetPageItem(int n) const
{
    // n counts page items, not children: with children page, other, page, n = 1 is the third
    // child. A negative or too large n gives null.
    int count = 0;
    for (int i = 0; i < GetChildCount(); ++i) {
        if (auto* page = dynamic_cast<TPage*>(&GetChild(i))) {
            if (count++ == n)
                return page;
        }
    }
    return nullptr;
}

int TDocument::GetPageItemCount() const
{
    int count = 0;
    for (int i = 0; i < GetChildCount(); ++i)
        count += dynamic_cast<TPage*>(&GetChild(i)) != nullptr;
    return count;
}

QByteArray TDocument::GetSavedPagesFile(int index) const
{
    return index >= 0 && index < GetSavedPagesFileCount() ? FSavedPagesFiles[std::size_t(index)]
                                                          : QByteArray();
}

std::uint32_t TDocument::GetPageCount() const
{
    std::uint32_t count = 0;
    for (int i = 0; i < GetPageItemCount(); ++i)
        count += GetPageItem(i)->PagesCount;
    return count;
}

std::uint32_t TDocument::GetCurrentPageNumber() const
{
    const TPage* page = GetPageItem(int(FCurrentPageIndex));
    return page ? page->CurrentPageNumber : 0;
}

TPage& TDocument::AddPage()
{
    return static_cast<TPage&>(AddChild(std::make_unique<TPage>(this)));
}

// Returns the number of page items, not of output pages. Units are resolved before measuring, and
// each counting pass starts from a fresh context.
int TDocument::Paginate(bool countPages)
{
    const int pageCount = GetPageItemCount();
    for (int i = 0; i < pageCount; ++i) {
        TPage* page = GetPageItem(i);
        page->ResolveUnits();
        page->Measure();
        if (countPages) {
            FCurrentPageIndex = std::uint32_t(i);
            PaginationContext context;
            context.Counting = true;
            page->Paginate(&context);
        }
    }
    return pageCount;
}

bool TDocument::Render()
{
    return RenderPages(0, 0);
}

bool TDocument::RenderRange(std::uint32_t first, std::uint32_t last)
{
    // Pages count from 1. A range such as 4 to 2, or a page count of 0, is not an error: it
    // renders without a range, which the pair 0, 0 stands for.
    if (first > 0 && last > 0 && last >= first && GetPageCount() > 0)
        return RenderPages(first, last);
    return RenderPages(0, 0);
}

bool TDocument::RenderPages(std::uint32_t first, std::uint32_t last)
{
    FSavedPagesFiles.clear();
    FRunFailed = false;
    if (!GetCanvas())
        return false;
    PaginationContext context;
    context.Drawing = true;
    context.FirstPage = first;
    context.LastPage = last;
    const int pageCount = GetPageItemCount();
    // Every item is positioned before the first one draws; the one context goes through both
    // loops.
    for (int i = 0; i < pageCount; ++i) {
        TPage* page = GetPageItem(i);
        if (first != 0 || last != 0)
            page->SeekToPage(context);
        else
            page->ResetBreakState();
    }
    // An item that returns false ends the pass, but that alone is no failure: the result depends
    // on FRunFailed.
    for (int i = 0; i < pageCount; ++i) {
        FCurrentPageIndex = std::uint32_t(i);
        if (!GetPageItem(i)->Paginate(&context))
            break;
    }
    return !FRunFailed;
}

CImageBuffer* TDocument::GetImageBuffer()
{
    switch (ImageCacheMode) {
    case 2:
        return nullptr;
    case 1:
        return &FOwnImageBuffer;
    default:
        return SharedImageBuffer;
    }
}

const TClass* TDocument::FindClass(const QString& name) const
{
    // Names must match exactly, case included; of two classes with one name, the first read wins.
    for (const auto& c : FClasses)
        if (c->ClassName() == name)
            return c.get();
    return nullptr;
}

void TDocument::ReadClasses(const MarkupElement& style)
{
    for (const auto& child : style.Children) {
        if (child.Name != u"class")
            continue;
        // The document is the parent, but FClasses owns the class, so it is not among the children
        // that the page lookups walk.
        auto styleClass = std::make_unique<TClass>(this);
        styleClass->LoadFromXml(child);
        FClasses.push_back(std::move(styleClass));
    }
}

bool TDocument::NotifyPageBreak(TPageBreakStruct& params)
{
    // No callback counts as consent, like a nonzero answer.
    if (!PageBreakNotify)
        return true;
    params.Renderer = FRenderer;
    return PageBreakNotify(params) != 0;
}

std::uint32_t TDocument::GetEffectiveResolution()
{
    const auto& s = Settings();
    // A device's own DPI takes precedence over the stored resolution. Scaling truncates: 96 at 1.3
    // is 124.8 and gives 124.
    std::uint32_t dpi = s.Device ? std::uint32_t(s.Device->Caps().DpiX) : s.Resolution;
    if (s.Scale != 1.0)
        dpi = std::uint32_t(TruncToInt(dpi * s.Scale));
    return dpi;
}

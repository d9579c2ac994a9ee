#include "Typesetter.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "ItemKinds.h"
#include "MarkupReader.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Elements whose bare text becomes text items when they hold no child elements.
bool TakesBareText(std::uint32_t type)
{
    switch (type) {
    case etPage:
    case etPara:
    case etDiv:
    case etTableCell:
    case etPageBegin:
    case etPageEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

TTypesetter::TTypesetter() = default;

TTypesetter::~TTypesetter()
{
    FMarkup.reset();
    FDocument.reset();
}

void TTypesetter::SetCanvas(Canvas* canvas)
{
    FCanvas = canvas;
    if (FDocument)
        TDocument::SetCanvas(canvas);
}

void TTypesetter::SetDevice(Canvas* device)
{
    FDevice = device;
    if (FDocument)
        TDocument::SetDevice(device);
}

QString TTypesetter::GetDocTitle() const
{
    return FDocument ? FDocument->Title : QString();
}

void TTypesetter::SetSavePagesToFiles(bool on)
{
    FSavePagesToFiles = on;
    if (FDocument)
        FDocument->SavePagesToFiles = on;
}

void TTypesetter::SetPageFileFormat(std::uint32_t code)
{
    FPageFileFormat = code;
    if (FDocument)
        FDocument->PageFileFormat = code;
}

void TTypesetter::SetPageSaveDir(const QByteArray& folder)
{
    FPageSaveDir = folder;
    if (FDocument)
        FDocument->PageSaveDir = folder;
}

QByteArray TTypesetter::GetSavedPagesFile(int index) const
{
    return FDocument ? FDocument->GetSavedPagesFile(index) : QByteArray();
}

int TTypesetter::GetSavedPagesFileCount() const
{
    return FDocument ? FDocument->GetSavedPagesFileCount() : 0;
}

std::uint32_t TTypesetter::GetPageCount() const
{
    return FDocument ? FDocument->GetPageCount() : 0;
}

void TTypesetter::SetImageBuffer(CImageBuffer* cache)
{
    FSharedImageBuffer = cache;
    if (FDocument)
        FDocument->SharedImageBuffer = cache;
}

void TTypesetter::SetOption(std::uint32_t imageCacheMode)
{
    FImageCacheMode = imageCacheMode;
    if (FDocument)
        FDocument->ImageCacheMode = imageCacheMode;
}

int TTypesetter::GetFirstPageWidth() const
{
    const TPage* page = FDocument ? FDocument->GetPageItem(0) : nullptr;
    return page ? TruncToInt(page->Width.GetValue()) : 0;
}

int TTypesetter::GetFirstPageHeight() const
{
    const TPage* page = FDocument ? FDocument->GetPageItem(0) : nullptr;
    return page ? TruncToInt(page->Height.GetValue()) : 0;
}

void TTypesetter::SetResolution(std::uint32_t value)
{
    FResolution = value;
    if (FDocument)
        TDocument::SetResolution(value);
}

void TTypesetter::SetPhysicalWidth(std::uint32_t value)
{
    FPhysicalWidth = value;
    if (FDocument)
        TDocument::SetPhysicalWidth(value);
}

void TTypesetter::SetPhysicalHeight(std::uint32_t value)
{
    FPhysicalHeight = value;
    if (FDocument)
        TDocument::SetPhysicalHeight(value);
}

void TTypesetter::SetScale(double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    FScale = scale;
    if (FDocument)
        TDocument::SetScale(scale);
}

void TTypesetter::SetPageBreakNotify(int (*notify)(TPageBreakStruct&))
{
    FPageBreakNotify = notify;
}

bool TTypesetter::LoadXML(const char* buffer, std::size_t length)
{
    auto markup = ReadMarkup(buffer, length);
    if (!markup)
        return false;
    FMarkup = std::move(markup);
    // Markup repeats itself a lot: kept packed, it costs a small part of its length.
    FSource = qCompress(reinterpret_cast<const uchar*>(buffer), qsizetype(length), 1);
    return true;
}

bool TTypesetter::BuildTree()
{
    // The parsed markup goes into the tree as it is built: a second tree reads the text again.
    if (!FMarkup && !FSource.isEmpty()) {
        const QByteArray text = qUncompress(FSource);
        FMarkup = ReadMarkup(text.constData(), std::size_t(text.size()));
    }
    if (!FMarkup || FMarkup->Name != u"document")
        return false;
    MarkupElement* head = nullptr;
    MarkupElement* pageElement = nullptr;
    MarkupElement* body = nullptr;
    for (auto& child : FMarkup->Children) {
        if (child.Name == u"head")
            head = &child;
        else if (child.Name == u"page")
            pageElement = &child;
        else if (child.Name == u"body")
            body = &child;
    }
    if (!body)
        return false;
    MarkupElement markup = std::move(*FMarkup); // the children stay where they are
    FMarkup.reset();

    FDocument.reset();
    FDocument = std::make_unique<TDocument>(this);
    if (head) {
        for (const auto& child : head->Children) {
            if (child.Name == u"title")
                FDocument->Title = ElementText(child, 0);
            else if (child.Name == u"scriptversion")
                FDocument->ScriptVersion = ElementText(child, 0);
            else if (child.Name == u"style")
                FDocument->ReadClasses(child);
        }
    }
    TPage& page = FDocument->AddPage();
    if (pageElement)
        page.LoadFromXml(*pageElement);
    // Each item's properties go to a shared set once read: its children read them from there.
    page.SealProperties();
    if (pageElement) {
        for (auto& child : pageElement->Children) {
            const std::uint32_t type = BlockTypeOf(child.Name);
            if (type != etPageBegin && type != etPageEnd)
                continue;
            if (TRenderableItem* delimiter = page.CreateBlockChild(type)) {
                delimiter->LoadFromXml(child);
                delimiter->SealProperties();
                ReadElement(child, *delimiter);
            }
        }
    }
    ReadElement(*body, page);
    return true;
}

void TTypesetter::ReadElement(MarkupElement& element, TRenderableItem& item)
{
    if (element.Children.empty() && !element.Texts.empty() && TakesBareText(item.ElementType())) {
        for (auto& text : element.Texts) {
            auto& textItem = static_cast<TText&>(item.AddChild(std::make_unique<TText>(&item)));
            textItem.Text = std::move(text);
            textItem.SealProperties();
        }
        return;
    }
    auto* block = dynamic_cast<TDocBlock*>(&item);
    if (!block)
        return;
    for (auto& child : element.Children) {
        if (child.Name == u"columns") {
            if (auto* table = dynamic_cast<TTable*>(block)) {
                for (const auto& col : child.Children)
                    if (col.Name == u"col")
                        table->AddColumn(AttributeValueByName(col, u"width"_s),
                                         AttributeValueByName(col, u"textalign"_s));
            }
        } else if (const std::uint32_t blockType = BlockTypeOf(child.Name)) {
            if (TRenderableItem* created = block->CreateBlockChild(blockType)) {
                created->LoadFromXml(child);
                created->SealProperties();
                ReadElement(child, *created);
            }
        } else if (const std::uint32_t contentType = ContentTypeOf(child.Name)) {
            if (TRenderableItem* created = block->CreateContentChild(contentType)) {
                created->LoadFromXml(child);
                created->SealProperties();
                if (auto* text = dynamic_cast<TText*>(created))
                    text->Text = ElementText(child, 0);
            }
        }
        child = MarkupElement();
    }
}

void TTypesetter::HandOver()
{
    TDocument::SetCanvas(FCanvas);
    TDocument::SetDevice(FDevice);
    TDocument::SetPhysicalWidth(FPhysicalWidth);
    TDocument::SetPhysicalHeight(FPhysicalHeight);
    TDocument::SetResolution(FResolution);
    TDocument::SetScale(FScale);
    FDocument->ImageCacheMode = FImageCacheMode;
    FDocument->SharedImageBuffer = FSharedImageBuffer;
    FDocument->PageBreakNotify = FPageBreakNotify;
}

void TTypesetter::ApplySettings()
{
    HandOver();
    FDocument->SavePagesToFiles = FSavePagesToFiles;
    FDocument->PageFileFormat = FPageFileFormat;
    FDocument->PageSaveDir = FPageSaveDir;
}

int TTypesetter::Paginate(bool countPages)
{
    if (!FDocument)
        return 0;
    HandOver();
    return FDocument->Paginate(countPages);
}

bool TTypesetter::Render()
{
    if (!FDocument)
        return false;
    ApplySettings();
    return FDocument->Render();
}

bool TTypesetter::RenderRange(std::uint32_t first, std::uint32_t last)
{
    const std::uint32_t pageCount = GetPageCount();
    if (!FDocument || first == 0 || last == 0 || last < first || pageCount == 0)
        return Render();
    ApplySettings();
    return FDocument->RenderRange(std::min(first, pageCount), std::min(last, pageCount));
}

void TTypesetter::Reset()
{
    FDocument.reset();
}

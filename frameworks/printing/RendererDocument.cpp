/*
 * Wraps one renderer object with its markup, and tracks the output operation in progress so that
 * it can be cancelled at page breaks. Load passes the markup to the renderer, builds the tree and
 * reads the title. An OutputRun registers itself in gCurrentRun, where the static page-break
 * callback finds it. InitTypesetter must have succeeded before a document is created.
 */
#include "RendererDocument.h"

#include "RendererBinding.h"

#include <QIODevice>

namespace {

OutputRun* gCurrentRun = nullptr;

constexpr std::uint32_t kTitleChars = 256;

} // namespace

RendererDocument::RendererDocument(const TScriptLines& markup) : RendererDocument(JoinLines(markup))
{}

RendererDocument::RendererDocument(QByteArray markup)
    : FMarkup(std::move(markup)), FHandle(Typeset_CreateObject())
{}

QByteArray RendererDocument::ReadFromStart(QIODevice& stream)
{
    // A sequential device reports position 0, so it is read without a seek.
    if (!stream.isReadable() || (stream.pos() != 0 && !stream.seek(0)))
        return {};
    return stream.readAll();
}

RendererDocument::~RendererDocument()
{
    Typeset_FreeObject(FHandle);
}

QByteArray RendererDocument::JoinLines(const TScriptLines& markup)
{
    qsizetype size = 0;
    // Two more bytes per line for CR LF: "ab" and an empty line take 6.
    for (const QByteArray& line : markup)
        size += line.size() + 2;
    QByteArray joined;
    joined.reserve(size);
    for (const QByteArray& line : markup) {
        joined += line;
        joined += "\r\n";
    }
    return joined;
}

bool RendererDocument::Load()
{
    // FParams points into FMarkup's own storage, so a changed markup needs another Load, as Reload
    // does.
    FParams.lpXMLBuffer = FMarkup.constData();
    FParams.nXMLBufferSize = std::uint32_t(FMarkup.size());
    if (!Typeset_LoadXML(FHandle, &FParams) || !Typeset_BuildTree(FHandle, &FParams))
        return false;
    char16_t buffer[kTitleChars] = {};
    Typeset_GetDocTitle(FHandle, buffer, kTitleChars);
    QString title = QString::fromUtf16(buffer);
    // Blanks and control characters go at both ends.
    qsizetype first = 0;
    qsizetype last = title.size();
    while (first < last && title.at(first).unicode() <= 32)
        ++first;
    while (last > first && title.at(last - 1).unicode() <= 32)
        --last;
    // For " A " first is 1 and last is 2, which leaves "A"; a title of blanks only becomes empty.
    FTitle = title.mid(first, last - first);
    return true;
}

bool RendererDocument::Reload(const TScriptLines& markup)
{
    FMarkup = JoinLines(markup);
    return Load();
}

std::uint32_t RendererDocument::PageCount() const
{
    return Typeset_GetPageCount(FHandle);
}

OutputRun::OutputRun(OutputProgress* progress, bool show, OutputProgress::Operation operation)
    : FProgress(show ? progress : nullptr), FOuter(gCurrentRun)
{
    gCurrentRun = this;
    if (FProgress)
        FProgress->Start(operation);
}

OutputRun::~OutputRun()
{
    Finish();
    // Runs must end in reverse order of their start for this to restore the right one.
    gCurrentRun = FOuter;
}

bool OutputRun::GoOn()
{
    if (!FCancelled && FProgress && !FProgress->GoOn())
        FCancelled = true;
    return !FCancelled;
}

void OutputRun::Finish()
{
    if (FProgress)
        FProgress->Finish();
    // Makes a second call harmless, such as the destructor's after an explicit Finish.
    FProgress = nullptr;
}

std::int32_t OutputRun::PageBreakProc(PAGEBREAKPARAMS* params)
{
    OutputRun* run = gCurrentRun;
    if (!run || !params || !run->GoOn())
        return 0;
    try {
        return run->OnPageBreak && run->OnPageBreak(*params) ? 1 : 0;
    } catch (...) {
        // Nothing may unwind through the renderer: the operation rethrows after it returns.
        run->FPageBreakError = std::current_exception();
        return 0;
    }
}

void OutputRun::RethrowPageBreakError() const
{
    if (FPageBreakError)
        std::rethrow_exception(FPageBreakError);
}

#pragma once

#include "OutputProgress.h"
#include "TypesetApi.h"
#include "TypesetterScriptBase.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>

class QIODevice;

// One renderer object of typeset.so with its markup, for the life of one output operation.
class RendererDocument
{
public:
    explicit RendererDocument(const TScriptLines& markup);
    // The markup as the renderer reads it (the stream and text forms of the output).
    explicit RendererDocument(QByteArray markup);
    ~RendererDocument(); // frees the renderer object
    RendererDocument(const RendererDocument&) = delete;
    RendererDocument& operator=(const RendererDocument&) = delete;

    // Reads and builds the document and takes its title; false when the renderer refuses either.
    bool Load();
    // Replaces the markup and loads it again.
    bool Reload(const TScriptLines& markup);
    std::uint32_t Handle() const { return FHandle; }
    TYPESET& Params() { return FParams; }
    const QString& Title() const { return FTitle; }
    std::uint32_t PageCount() const;

    // The lines joined as the renderer reads them: each ended by CR LF.
    static QByteArray JoinLines(const TScriptLines& markup);
    // The whole stream from position 0, wherever it stood; empty when it cannot be read.
    static QByteArray ReadFromStart(QIODevice& stream);

private:
    QByteArray FMarkup;
    std::uint32_t FHandle = 0;
    TYPESET FParams{};
    QString FTitle;
};

// The cancellation state of the running output operation (only one runs at a time). The
// renderer's page-break callback reaches it through PageBreakProc.
class OutputRun
{
public:
    // progress null or show false: nothing is shown and the run cannot be cancelled.
    OutputRun(OutputProgress* progress, bool show, OutputProgress::Operation operation);
    ~OutputRun(); // hides the progress
    OutputRun(const OutputRun&) = delete;
    OutputRun& operator=(const OutputRun&) = delete;

    // Lets window messages through when progress is shown; false once cancelled.
    bool GoOn();
    bool Cancelled() const { return FCancelled; }
    // Rethrows what a page-break step threw (it cannot unwind through the renderer).
    void RethrowPageBreakError() const;
    void Finish();

    // Called at every page break after the cancellation check; stores the next page's canvas.
    std::function<bool(PAGEBREAKPARAMS&)> OnPageBreak;
    // The PAGEBREAKPROC that forwards to the running operation.
    static std::int32_t PageBreakProc(PAGEBREAKPARAMS* params);

private:
    OutputProgress* FProgress = nullptr;
    bool FCancelled = false;
    OutputRun* FOuter = nullptr;
    std::exception_ptr FPageBreakError;
};

#pragma once

#include "TypesetterScriptBase.h"

#include <QByteArray>

class DocumentOutput;
class QIODevice;
class TPrintPreviewWnd;

// Paginates the markup for the screen (precise: at the printer's resolution, at most 600 dpi)
// and shows it in the preview window modally. 1 when the user chose Print, 2 otherwise (closed,
// cancelled, no printer, markup that cannot be read). The list form: the window keeps markup as
// its script for a change of paper, so markup must outlive the window's next showing.
int PreviewDocument(DocumentOutput& output, TScriptLines& markup, bool showProgress,
                    TPrintPreviewWnd& window, bool precisePreview);
// The stream form (the stream's markup from position 0) and the text form (the markup as one
// line). The window keeps no script then: a change of paper lays out the document it has.
int PreviewDocument(DocumentOutput& output, QIODevice& markup, bool showProgress,
                    TPrintPreviewWnd& window, bool precisePreview);
int PreviewDocument(DocumentOutput& output, const QByteArray& markup, bool showProgress,
                    TPrintPreviewWnd& window, bool precisePreview);

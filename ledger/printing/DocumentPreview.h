#pragma once

#include "TypesetterScriptBase.h"

class DocumentOutput;
class TPrintPreviewWnd;

// Paginates the markup for the screen (precise: at the printer's resolution, at most 600 dpi)
// and shows it in the preview window modally. 1 when the user chose Print, 2 otherwise (closed,
// cancelled, no printer, markup that cannot be read). The list form: the window keeps markup as
// its script for a change of paper, so markup must outlive the window's next showing.
int PreviewDocument(DocumentOutput& output, TScriptLines& markup, bool showProgress,
                    TPrintPreviewWnd& window, bool precisePreview);

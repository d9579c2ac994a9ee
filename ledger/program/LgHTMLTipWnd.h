#pragma once

#include "HtmlTipWnd.h"

class UiServices;

// The program's own tip window, which greets the user: links that leave the page open in the
// user's own programs only after the program's question.
class TLgHTMLTipWnd : public THTMLTipWnd
{
    Q_OBJECT
public:
    explicit TLgHTMLTipWnd(UiServices& ui, QWidget* parent = nullptr);

    // The program's link handling, shared with the common tip window it shows.
    static Outside ProgramOutside(UiServices& ui);
};

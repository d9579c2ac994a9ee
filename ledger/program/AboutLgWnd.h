#pragma once

#include "AboutWnd.h"

// The main program's about window: the shared about window under its own name and caption.
class TAboutLgWnd : public TAboutWnd
{
    Q_OBJECT
public:
    // licence: the agreement window; null hides the agreement button.
    TAboutLgWnd(UiServices& ui, TBaseForm* licence, QWidget* parent = nullptr);
};

#pragma once

#include "ProgressWnd.h"

// "Varsona Stockroom - Import danych": the progress of one import from the server, shown
// without a modal loop so that its abort button stops the import before the next document.
class TWmProgressWnd : public TProgressWnd
{
    Q_OBJECT
public:
    explicit TWmProgressWnd(QWidget* parent = nullptr);
};

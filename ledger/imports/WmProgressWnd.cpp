/*
 * Gives the general progress window the server import's name and title.
 */
#include "WmProgressWnd.h"

using namespace Qt::StringLiterals;

TWmProgressWnd::TWmProgressWnd(QWidget* parent) : TProgressWnd(parent)
{
    setObjectName(u"WmProgressWnd"_s);
    setWindowTitle(u"Varsona Stockroom - Import danych"_s);
    SetDynamicPopup(true);
}

#pragma once

#include <QFrame>

class UiServices;

namespace Calcframe {

// The link to the calculator's on-line version on the maker's site.
class TGoOnlineFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TGoOnlineFrame(UiServices& ui, QWidget* parent = nullptr);

    // The calculator's type number of the main program's launcher.
    int CalcId() const { return FCalcId; }
    void SetCalcId(int value) { FCalcId = value; }
    void LLinkClick();

private:
    UiServices& FUi;
    int FCalcId = 0;
};

} // namespace Calcframe

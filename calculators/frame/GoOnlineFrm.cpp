#include "GoOnlineFrm.h"

#include "CalcAddresses.h"
#include "LinkLabel.h"
#include "UiServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Calcframe {

TGoOnlineFrame::TGoOnlineFrame(UiServices& ui, QWidget* parent) : QFrame(parent), FUi(ui)
{
    setObjectName(u"GoOnlineFrame"_s);
    setMinimumSize(195, 21);
    auto* link = new LinkLabel(this);
    link->setObjectName(u"LLink"_s);
    link->setText(u"Kliknij tutaj, aby przejść do wersji on-line"_s);
    link->setAlignment(Qt::AlignTop | Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(link);
    connect(link, &LinkLabel::clicked, this, &TGoOnlineFrame::LLinkClick);
}

void TGoOnlineFrame::LLinkClick()
{
    FUi.ShellOpen(OnlineCalcAddress(FCalcId));
}

} // namespace Calcframe

/*
 * Lays out a message window by hand: icon at the left, wrapped text beside it, a strip for buttons
 * along the bottom. A new message, a new icon and a resize all end in Relayout, which takes the
 * current width as given and computes the height from the text. The icon's geometry sets the
 * margins, so it must be final before Relayout runs.
 */
#include "CustomMessageWnd.h"

#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonsPanelHeight = 52;

// Unlisted ids, including the initial 0, fall to the information icon.
QStyle::StandardPixmap PixmapOf(std::uint16_t iconId)
{
    switch (iconId) {
    case TCustomMessageWndBase::kIconError:
        return QStyle::SP_MessageBoxCritical;
    case TCustomMessageWndBase::kIconQuestion:
        return QStyle::SP_MessageBoxQuestion;
    case TCustomMessageWndBase::kIconWarning:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TCustomMessageWndBase::TCustomMessageWndBase(QWidget* parent) : TBaseForm(parent)
{
    // Qt holds back the resize event of a hidden window until it is shown, so Relayout does not
    // run here before the children exist.
    resize(516, 244);
    FIconImage = new QLabel(this);
    FIconImage->setObjectName(u"IconImage"_s);
    FIconImage->setGeometry(13, 13, 32, 32);
    FMessagePanel = new QWidget(this);
    FMessagePanel->setObjectName(u"MessagePanel"_s);
    FMessagePanel->move(70, 13);
    FMessageLabel = new QLabel(FMessagePanel);
    FMessageLabel->setObjectName(u"MessageLabel"_s);
    FMessageLabel->setWordWrap(true);
    // Markup in a message is shown literally, which also matches the plain-text measuring in
    // Relayout.
    FMessageLabel->setTextFormat(Qt::PlainText);
    FMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FButtonsPanel = new QWidget(this);
    FButtonsPanel->setObjectName(u"ButtonsPanel"_s);
    FButtonsPanel->setFixedHeight(kButtonsPanelHeight);
    Relayout();
}

void TCustomMessageWndBase::SetMessage(const QString& message)
{
    FMessage = message;
    FMessageLabel->setText(message);
    Relayout();
}

void TCustomMessageWndBase::SetIconResID(std::uint16_t iconId)
{
    FIconResID = iconId;
    const QPixmap pixmap = style()->standardIcon(PixmapOf(iconId)).pixmap(32, 32);
    FIconImage->setPixmap(pixmap);
    // An empty pixmap keeps a 32 by 32 slot, since Relayout derives the text's position from this
    // size.
    FIconImage->resize(pixmap.size().isEmpty() ? QSize(32, 32) : pixmap.size());
    Relayout();
}

int TCustomMessageWndBase::Display(QWidget* parent)
{
    const TDynamicPopupScope popup(*this, parent);
    return exec();
}

void TCustomMessageWndBase::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    Relayout();
}

void TCustomMessageWndBase::Relayout()
{
    // Resizing below runs resizeEvent again; one pass settles it.
    if (FLayingOut)
        return;
    FLayingOut = true;
    const QRect icon = FIconImage->geometry();
    // With the icon at 13 and 32 wide, the text starts at 58; a window 516 wide leaves it 516 - 58
    // - 13 = 445.
    const int panelLeft = 2 * icon.left() + icon.width();
    const int panelWidth = std::max(0, width() - panelLeft - icon.left());
    const int textHeight =
        FMessage.isEmpty()
            ? 0
            : fontMetrics()
                  .boundingRect(QRect(0, 0, std::max(1, panelWidth - 1), INT_MAX / 2),
                                Qt::TextWordWrap, FMessage)
                  .height();
    const int panelHeight = std::max(textHeight, icon.height());
    FMessagePanel->setGeometry(panelLeft, FMessagePanel->y(), panelWidth, panelHeight);
    FMessageLabel->setGeometry(0, 0, panelWidth, panelHeight);
    // The top margin is repeated below the text: with a 32-high panel at 13, the height is 26 + 32
    // + 52 = 110.
    const int clientHeight = 2 * FMessagePanel->y() + panelHeight + FButtonsPanel->height();
    FButtonsPanel->setGeometry(0, clientHeight - FButtonsPanel->height(), width(),
                               FButtonsPanel->height());
    resize(width(), clientHeight);
    FLayingOut = false;
}

/*
 * Shows a frameless notice with a turning ring while a sign-in runs elsewhere. The ring's timer is
 * started by the splash's show event and stopped by its hide event, and each tick moves FFrame on
 * and asks for a repaint. Cancel is only passed on to OnCancel: the splash does not hide itself,
 * so its owner has to.
 */
#include "GoogleDriveFileStorageLoginSplashWnd.h"

#include "NamedControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// Used by both the timer's step and the painting. With 12 sectors and 100 ms a step the ring turns
// once in 1.2 seconds.
constexpr int kSectors = 12;

} // namespace

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent), FTimer(new QTimer(this))
{
    setObjectName(u"ActivityIndicator"_s);
    setFixedSize(64, 64);
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, [this] {
        // Wraps from 11 to 0, so that FFrame stays a valid sector number.
        FFrame = (FFrame + 1) % kSectors;
        update();
    });
}

// Stopping keeps FFrame, so the ring goes on from the sector where it stood.
void ActivityIndicator::SetAnimate(bool animate)
{
    if (animate)
        FTimer->start();
    else
        FTimer->stop();
}

bool ActivityIndicator::Animate() const
{
    return FTimer->isActive();
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    // In the age below, adding kSectors before the remainder keeps the result from 0 to 11: FFrame
    // 2 and sector 5 give (2 - 5 + 12) % 12 = 9.
    for (int i = 0; i < kSectors; ++i) {
        // The newest sector is darkest; the others fade behind it.
        const int age = (FFrame - i + kSectors) % kSectors;
        QColor colour(0x42, 0x85, 0xf4);
        // Age 0 gives alpha 255 and age 11 gives 255 - 183 = 72, so the oldest sector stays
        // faintly visible.
        colour.setAlpha(255 - age * 200 / kSectors);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // Each sector is turned from the same starting position; without save and restore the
        // angles would add up.
        painter.save();
        painter.rotate(i * 360.0 / kSectors);
        // Drawn above the centre, from 16 to 30 units out, which stays inside the half-width of 32
        // at every angle.
        painter.drawRoundedRect(QRectF(-3, -30, 6, 14), 3, 3);
        painter.restore();
    }
}

TGoogleDriveFileStorageLoginSplashWnd::TGoogleDriveFileStorageLoginSplashWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"GoogleDriveFileStorageLoginSplashWnd"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetDynamicPopup(true);
    setFixedSize(614, 200);
    auto* frame = new QFrame(this);
    // The frameless window has no border of its own; this box draws its edge.
    frame->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QHBoxLayout(frame);
    Indicator = new ActivityIndicator(frame);
    layout->addWidget(Indicator, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    LTitle = NamedLabel(frame, u"LTitle"_s, u"Logowanie przy pomocy przeglądarki systemowej"_s);
    QFont bold = LTitle->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    LTitle->setFont(bold);
    LNotice = NamedLabel(
        frame, u"LNotice"_s,
        u"Zaloguj się do swojego konta w Google Drive przy pomocy przeglądarki internetowej, "
        u"która powinna zostać automatycznie uruchomiona. Jeśli to nie nastąpiło lub chcesz "
        u"przerwać operację, kliknij Anuluj. Jeśli logowanie powiedzie się, to okno zostanie "
        u"zamknięte automatycznie i będziesz mógł kontynuować pracę z Google Drive przy pomocy "
        u"programu."_s);
    LNotice->setWordWrap(true);
    texts->addWidget(LTitle);
    texts->addWidget(LNotice, 1, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BCancel = NamedButton(frame, u"BCancel"_s, u"Anuluj"_s);
    buttons->addWidget(BCancel);
    texts->addLayout(buttons);
    layout->addLayout(texts, 1);
    connect(BCancel, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageLoginSplashWnd::BCancelClick);
}

void TGoogleDriveFileStorageLoginSplashWnd::BCancelClick()
{
    // The handler unsets itself as it closes the splash: it runs from a copy.
    if (const auto cancel = OnCancel)
        cancel(this);
}

void TGoogleDriveFileStorageLoginSplashWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    Indicator->SetAnimate(true);
}

void TGoogleDriveFileStorageLoginSplashWnd::hideEvent(QHideEvent* event)
{
    Indicator->SetAnimate(false);
    TBaseForm::hideEvent(event);
}

} // namespace Remotefilestorage

#include "AboutForm.h"

#include "AppCommons.h"
#include "CalcAddresses.h"
#include "LicenceForm.h"
#include "LinkLabel.h"
#include "UiServices.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Calcframe {

namespace {

QLabel* Centred(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

QPixmap CalculatorsLogo()
{
    QPixmap pixmap(64, 64);
    // A new pixmap has undefined contents, and the area around the rounded body is never painted,
    // so it has to be made transparent first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 2, 48, 60), 6, 6);
    p.setBrush(QColor(220, 235, 220));
    p.drawRect(QRectF(14, 8, 36, 14));
    p.setBrush(Qt::white);
    // Nine keys: columns start at x = 14, 27 and 40, rows at y = 28, 39 and 50. The last key ends
    // at (50, 58), level with the display's right edge at 14 + 36 = 50 and inside the body, which
    // ends at (56, 62).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(14 + col * 13, 28 + row * 11, 10, 8));
    return pixmap;
}

// Both ui and licence are kept as references, so they must outlive this window.
TAboutWnd::TAboutWnd(UiServices& ui, TLicenceWnd& licence, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FLicence(licence)
{
    setObjectName(u"AboutWnd"_s);
    setWindowTitle(u"O programie..."_s);
    setFixedSize(299, 194);

    auto* image = new QLabel(this);
    image->setObjectName(u"Image1"_s);
    image->setPixmap(CalculatorsLogo());
    image->setFixedSize(64, 64);

    const TMyApplication& app = MyApp();
    QLabel* title = Centred(this, u"LTitle"_s, u"Varsona Calcdeck 2026"_s);
    QFont bold(u"Arial"_s);
    // A size in pixels does not grow with the screen's logical DPI, which matters in a window
    // whose own size is fixed.
    bold.setPixelSize(16);
    bold.setBold(true);
    title->setFont(bold);
    QLabel* version = Centred(this, u"LVersion"_s, app.ProductName() + u' ' + app.FileVersion());
    QLabel* copyright = Centred(this, u"LCopyright"_s, app.Copyright());
    copyright->setWordWrap(false);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(u"Bevel1"_s);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    FWebsite = new LinkLabel(this);
    FWebsite->setObjectName(u"LWebsite"_s);
    FWebsite->setText(CalculatorsPageText());
    FWebsite->setAlignment(Qt::AlignCenter);

    auto* licenceButton = new QPushButton(u"Licencja..."_s, this);
    licenceButton->setObjectName(u"BLicence"_s);
    licenceButton->setVisible(true);
    auto* close = new QPushButton(u"Zamknij"_s, this);
    close->setObjectName(u"BClose"_s);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addWidget(copyright);
    auto* top = new QHBoxLayout;
    top->addWidget(image, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(licenceButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    // Only this outer layout is given the window; the inner ones get their owner when addLayout
    // takes them in.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bevel);
    layout->addWidget(FWebsite);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(FWebsite, &LinkLabel::clicked, this, &TAboutWnd::LWebsiteClick);
    connect(licenceButton, &QPushButton::clicked, this, &TAboutWnd::BLicenceClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TAboutWnd::LWebsiteClick()
{
    FUi.ShellOpen(MyApp().PublisherWebsite());
    FWebsite->SetColor(QColor(128, 0, 128)); // a visited link
}

void TAboutWnd::BLicenceClick()
{
    FUi.RunModal(FLicence);
}

} // namespace Calcframe

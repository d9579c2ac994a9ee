/*
 * Builds three windows in code: the about window, the start-up splash and the prompt shown before
 * an update without administrator rights. The constructors create the named controls, lay them out
 * and connect them; the about window takes its texts from the application object when it is shown,
 * and the prompt loads its message in Execute. Links, help and the licence button act through
 * UiServices, which opens addresses and files and runs windows modally. The splash has no such
 * services and is driven by SetLabel calls during start-up.
 */
#include "AboutWnd.h"

#include "AppCommons.h"
#include "AppTexts.h"
#include "BundledPictures.h"
#include "Paths.h"
#include "Stream.h"
#include "UiServices.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Colours a link as visited. The palette is changed in a copy and set again, since a widget gives
// out its own palette as read-only.
void MarkVisited(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 128));
    label->setPalette(palette);
}

// The parent owns the label, and the object name lets other code find it with findChild.
QLabel* AddLabel(QWidget* parent, const QString& name, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(align);
    return label;
}

QPushButton* AddButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

// The licence window is kept as a bare pointer, so unless it is null it must live as long as its
// button can be pressed.
TAboutWnd::TAboutWnd(UiServices& ui, TBaseForm* licence, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FLicence(licence)
{
    setObjectName(u"AboutWnd"_s);
    resize(362, 196);
    auto* logo = AddLabel(this, u"Image1"_s);
    logo->setFixedSize(64, 64);
    // scaled ignores the proportions by default, so the picture is stretched to fill the square.
    logo->setPixmap(ReadBundledPng(u":/IDB_ABOUT_LOGO"_s).scaled(64, 64));
    FTitle = AddLabel(this, u"LTitle"_s);
    FTitle->setWordWrap(true);
    FVersion = AddLabel(this, u"LVersion"_s);
    auto* separator = new QFrame(this);
    separator->setObjectName(u"Panel1"_s);
    separator->setFrameShape(QFrame::VLine);
    auto* help = AddButton(this, u"BHelp"_s);
    auto* licenceButton = AddButton(this, u"BLicence"_s);
    FClose = AddButton(this, u"BClose"_s);
    FAuthor = AddLabel(this, u"LAuthor"_s, Qt::AlignCenter);
    FAuthor->setWordWrap(true);
    auto* info = AddLabel(this, u"LInfo"_s, Qt::AlignCenter);
    FWWW = new TLinkLabel(this);
    FWWW->setObjectName(u"LWWW"_s);
    FWWW->setAlignment(Qt::AlignCenter);
    FMail = new TLinkLabel(this);
    FMail->setObjectName(u"LMail"_s);
    // A hidden widget takes no room in the grid, so row 5 stays collapsed.
    FMail->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(logo, 0, 0, 2, 1);
    grid->addWidget(FTitle, 0, 1);
    grid->addWidget(FVersion, 1, 1);
    // The last two numbers are spans: the line runs down rows 0 to 4, between the texts in columns
    // 0 and 1 and the buttons in column 3.
    grid->addWidget(separator, 0, 2, 5, 1);
    grid->addWidget(help, 0, 3);
    grid->addWidget(licenceButton, 1, 3);
    grid->addWidget(FClose, 2, 3);
    grid->addWidget(FAuthor, 2, 0, 1, 2);
    grid->addWidget(info, 3, 0, 1, 2);
    grid->addWidget(FWWW, 4, 0, 1, 2);
    grid->addWidget(FMail, 5, 0, 1, 2);

    connect(FWWW, &TLinkLabel::clicked, this, &TAboutWnd::WebClick);
    connect(FMail, &TLinkLabel::clicked, this, &TAboutWnd::MailClick);
    connect(help, &QPushButton::clicked, this, &TAboutWnd::HelpClick);
    connect(licenceButton, &QPushButton::clicked, this, &TAboutWnd::LicenceClick);
    connect(FClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Fills in the texts at each showing, so a custom title set after construction still counts, while
// one set on a visible window waits for the next showing. The base class has to run as well: it
// fits the width to the title and centres the window the first time.
void TAboutWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    const TMyApplication& app = MyApp();
    FTitle->setText(FCustomTitle.isEmpty() ? app.ProductName() : FCustomTitle);
    FVersion->setText(LanguageText(u"ABOUTWND", u"LVersion", {app.FileVersion()}));
    FAuthor->setText(app.Copyright());
    FClose->setFocus();
}

void TAboutWnd::WebClick()
{
    // The address is stored without a scheme; the desktop opens only complete web addresses.
    FUi.ShellOpen(u"https://"_s + MyApp().PublisherWebsite());
    MarkVisited(FWWW);
}

void TAboutWnd::MailClick()
{
    QUrl url(u"mailto:"_s + MyApp().PublisherEmail());
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, MyApp().Title());
    url.setQuery(query);
    // The full encoding leaves plain ASCII: a blank in the title becomes %20, and a letter such as
    // ł becomes percent sequences.
    FUi.ShellOpen(url.toString(QUrl::FullyEncoded));
    MarkVisited(FMail);
}

void TAboutWnd::HelpClick()
{
    // The help file is looked for in the program's folder, whatever the current directory is.
    FUi.ShellOpen(JoinPath(ProgramFolder(), MyApp().HelpFile()));
}

void TAboutWnd::LicenceClick()
{
    // Without a licence window the button does nothing.
    if (FLicence)
        FUi.RunModal(*FLicence);
}

TSplashWnd::TSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(u"SplashWnd"_s);
    setFixedSize(533, 201);
    setCursor(Qt::WaitCursor);
    // Makes the widget paint its background from the palette's Window colour, set to white below,
    // wherever the picture leaves it bare.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* image = AddLabel(this, u"Image"_s);
    // The picture stays out of the layout and covers the whole window, whose size is fixed.
    // Created before the two labels, it lies beneath them, and the stretch pushes them to the
    // bottom edge.
    image->setGeometry(rect());
    image->setPixmap(ReadBundledPng(u":/IDB_SPLASH"_s));
    FStatus = AddLabel(this, u"Label1"_s, Qt::AlignCenter);
    FVersionLine = AddLabel(this, u"Label2"_s, Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(FStatus);
    layout->addWidget(FVersionLine);
    const TMyApplication& app = MyApp();
    FVersionLine->setText(
        LanguageText(u"SPLASHWND", u"VersionInfo", {app.Copyright(), app.FileVersion()}));
}

// repaint draws at once without waiting for the event loop, and processEvents then handles what
// has queued up. Other handlers can therefore run inside this call, so the caller must be in a
// state that allows it.
void TSplashWnd::SetLabel(const QString& text)
{
    FStatus->setText(text);
    repaint();
    QCoreApplication::processEvents();
}

QString TSplashWnd::GetLabel() const
{
    return FStatus->text();
}

QString TSplashWnd::VersionLine() const
{
    return FVersionLine->text();
}

TUnprivilegedUpdateWnd::TUnprivilegedUpdateWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"UnprivilegedUpdateWnd"_s);
    resize(695, 562);
    setMinimumSize(668, 552);
    FMessage = new QTextEdit(this);
    FMessage->setObjectName(u"REMessage"_s);
    FMessage->setReadOnly(true);
    FMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFixedHeight(50);
    auto* go = AddButton(panel, u"BContinue"_s);
    FAbort = AddButton(panel, u"BAbort"_s);
    auto* buttons = new QHBoxLayout(panel);
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(FAbort);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMessage);
    layout->addWidget(panel);
    // 1 equals QDialog::Accepted, so TBaseForm::done settles the typed fields before it closes the
    // window. 2 is any other result to it and takes the cancelling path, as does the 0 that Esc
    // gives.
    connect(go, &QPushButton::clicked, this, [this] { done(1); });
    connect(FAbort, &QPushButton::clicked, this, [this] { done(2); });
}

int TUnprivilegedUpdateWnd::Execute()
{
    // The file name is itself a language text, so each language can name its own message file.
    const QString file =
        JoinPath(ProgramFolder(), LanguageText(u"UNPRIVILEGEDUPDATEWND", u"MessageFile"));
    // Qt reads no RTF: the message comes as HTML, or as plain text shown as it is.
    const QString text = QString::fromUtf8(ReadWholeFile(file));
    if (Qt::mightBeRichText(text))
        FMessage->setHtml(text);
    else
        FMessage->setPlainText(text);
    // The margin is 25 pixels at 120 DPI and scales with the screen: at 96 DPI it is 96 * 25 / 120
    // = 20. Multiplying first matters, as 25 / 120 in whole numbers would be 0.
    const int margin = FUi.Metrics().DpiX * 25 / 120;
    // Setting the text rebuilds the document with a new root frame, so the margins go on
    // afterwards; set earlier, they would be lost.
    QTextFrame* root = FMessage->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    format.setLeftMargin(margin);
    format.setRightMargin(margin);
    root->setFrameFormat(format);
    setWindowTitle(MyApp().Title());
    return FUi.RunModal(*this);
}

void TUnprivilegedUpdateWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The focus starts on the button that ends the program's update, so a stray press of the space
    // bar does not go on with it.
    FAbort->setFocus();
}

/*
 * Shows generated XML in a read-only browser so the user can confirm it or go back, and supplies
 * the browser and button helpers for windows of this kind. ShowXml writes the lines to a temporary
 * file and passes its URL to Navigate, which has the browser's loader read the text back.
 * TempFileName is the link between showing and closing: done uses it to delete the file once the
 * dialog has finished.
 */
#include "JpkXmlConfirmWnd.h"

#include "XmlTextLoader.h"
#include "XmlViewFile.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void ShowXmlViewUrl(QPlainTextEdit& browser, const QString& url)
{
    TXmlTextLoader& loader = TXmlTextLoader::Of(browser);
    const QString scheme = u"file://"_s;
    if (!url.startsWith(scheme)) {
        // Stopped before the clearing, so that a load begun earlier cannot put its text into the
        // emptied browser.
        loader.Stop();
        browser.clear();
        return;
    }
    loader.Load(url.mid(scheme.size()));
}

QPlainTextEdit* NewXmlBrowser(QWidget* parent)
{
    auto* browser = new QPlainTextEdit(parent);
    browser->setObjectName(u"Browser"_s);
    browser->setReadOnly(true);
    browser->setLineWrapMode(QPlainTextEdit::NoWrap);
    browser->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return browser;
}

QWidget* NewXmlButtonPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(u"BottomPanel"_s);
    // Fits one row of buttons from LayOutXmlButtons: margins of 9 above and below a height of 26
    // make 44.
    panel->setFixedHeight(44);
    return panel;
}

// Buttons appear from left to right in the order given, pushed to the right by the stretch. Call
// it once per panel, since a widget that already has a layout does not accept a second one.
void LayOutXmlButtons(QWidget& panel, std::initializer_list<QPushButton*> buttons)
{
    auto* layout = new QHBoxLayout(&panel);
    layout->setContentsMargins(10, 9, 9, 9);
    layout->setSpacing(5);
    layout->addStretch(1);
    for (QPushButton* b : buttons) {
        b->setAutoDefault(false);
        b->setFixedSize(90, 26);
        layout->addWidget(b, 0, Qt::AlignTop);
    }
}

TJpkXmlConfirmWnd::TJpkXmlConfirmWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"JpkXmlConfirmWnd"_s);
    setWindowTitle(u"Jednolity plik kontrolny"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(780, 520);
    QFont font(u"Tahoma"_s);
    font.setPixelSize(11);
    setFont(font);
    QFont arial(u"Arial"_s);
    arial.setPixelSize(11);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setAutoFillBackground(true);
    QPalette top = Panel1->palette();
    top.setColor(QPalette::Window, QColor(u"cornsilk"_s));
    Panel1->setPalette(top);
    Panel1->setMinimumHeight(46);
    HeaderImage = new QLabel(Panel1);
    HeaderImage->setObjectName(u"HeaderImage"_s);
    HeaderImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    HeaderImage->setFixedSize(37, 32);
    Label1 = new QLabel(
        u"Poniżej widoczna jest treść jednolitego pliku kontrolnego wygenerowanego zgodnie z "
        u"wybranymi ustawieniami oraz z wybranego zakresu danych. Zweryfikuj jego treść i kliknij "
        u"Zatwierdź, aby zapisać plik jeśli jest prawidłowy, albo Anuluj jeżeli chcesz wrócić do "
        u"poprzedniego kroku."_s,
        Panel1);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    Label1->setFont(arial);
    auto* header = new QHBoxLayout(Panel1);
    header->setContentsMargins(6, 6, 9, 6);
    header->setSpacing(13);
    header->addWidget(HeaderImage, 0, Qt::AlignTop);
    header->addWidget(Label1, 1);

    Browser = NewXmlBrowser(this);

    BottomPanel = NewXmlButtonPanel(this);
    BConfirm = new QPushButton(u"Zatwierdź"_s, BottomPanel);
    BConfirm->setObjectName(u"BConfirm"_s);
    BCancel = new QPushButton(u"Anuluj"_s, BottomPanel);
    BCancel->setObjectName(u"BCancel"_s);
    BConfirm->setFont(arial);
    BCancel->setFont(arial);
    // Sets the fixed size of both buttons, so it has to come after they are made on the panel.
    LayOutXmlButtons(*BottomPanel, {BConfirm, BCancel});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Browser, 1);
    layout->addWidget(BottomPanel);

    connect(BConfirm, &QPushButton::clicked, this, &TJpkXmlConfirmWnd::BConfirmClick);
    connect(BCancel, &QPushButton::clicked, this, &TJpkXmlConfirmWnd::BCancelClick);
    resize(946, 562);
}

TJpkXmlConfirmWnd::~TJpkXmlConfirmWnd() = default;

// The URL is kept even when nothing can be shown for it, so GetLocationURL tells what was asked
// for, not what is visible.
void TJpkXmlConfirmWnd::Navigate(const QString& url)
{
    URL = url;
    ShowXmlViewUrl(*Browser, url);
}

void TJpkXmlConfirmWnd::ShowXml(const QStringList& lines)
{
    // One file at a time: the file of an earlier showing would otherwise stay behind with the
    // company's data in it.
    DeleteXmlViewFile(TempFileName);
    // The name is the only record of which file to delete, so the old file has to go before this
    // overwrites it. The new file is written in full before Navigate asks for it.
    TempFileName = WriteXmlViewFile(lines);
    Navigate(XmlViewFileUrl(TempFileName));
}

void TJpkXmlConfirmWnd::FormClose()
{
    DeleteXmlViewFile(TempFileName);
}

void TJpkXmlConfirmWnd::done(int result)
{
    // Finishes the dialog first, so the file is there for as long as the window shows it. The
    // buttons and reject all call done, which is why the deletion needs no other place.
    TBaseForm::done(result);
    FormClose();
}

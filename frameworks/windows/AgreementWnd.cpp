#include "AgreementWnd.h"

#include "Exception.h"
#include "FileUtils.h"
#include "StringList.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TAgreementWnd::TAgreementWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"AgreementWnd"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(850, 600);
    NoticePanel = new QWidget(this);
    NoticePanel->setObjectName(u"NoticePanel"_s);
    NoticePanel->setFixedHeight(33);
    Image1 = new QLabel(NoticePanel);
    Image1->setObjectName(u"Image1"_s);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(27, 27));
    Image1->setGeometry(8, 0, 27, 27);
    LNotice = new QLabel(u"Exemplary notice"_s, NoticePanel);
    LNotice->setObjectName(u"LNotice"_s);
    LNotice->setWordWrap(true);
    LNotice->move(48, 8);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(u"Browser"_s);
    Browser->setOpenLinks(false);
    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(u"BottomPanel"_s);
    BottomPanel->setFixedHeight(46);
    BAccept = new QPushButton(BottomPanel);
    BAccept->setObjectName(u"BAccept"_s);
    BCancel = new QPushButton(u"Anuluj"_s, BottomPanel);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(751, 9, 90, 26);
    BAccept->setGeometry(584, 9, 162, 26);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(NoticePanel);
    layout->addWidget(Browser, 1);
    layout->addWidget(BottomPanel);
    connect(BAccept, &QPushButton::clicked, this, &TAgreementWnd::BAcceptClick);
    connect(BCancel, &QPushButton::clicked, this, &TAgreementWnd::BCancelClick);
}

TAgreementWnd::~TAgreementWnd()
{
    if (!TempFileName.isEmpty())
        QFile::remove(TempFileName);
    if (!FReservedName.isEmpty())
        QFile::remove(FReservedName);
}

QString TAgreementWnd::GetNotice() const
{
    return LNotice->text();
}

void TAgreementWnd::SetNotice(const QString& text)
{
    const int labelWidth = std::max(1, width() - LNotice->x() - Image1->x());
    LNotice->setText(text);
    LNotice->setFixedWidth(labelWidth);
    LNotice->setFixedHeight(LNotice->heightForWidth(labelWidth));
    const int panelHeight = std::max(LNotice->height() + 2 * LNotice->y(), Image1->height());
    NoticePanel->setFixedHeight(panelHeight);
    Image1->move(Image1->x(), (panelHeight - Image1->height()) / 2);
    NoticePanel->setVisible(!text.trimmed().isEmpty());
}

QString TAgreementWnd::GetAcceptCaption() const
{
    return BAccept->text();
}

void TAgreementWnd::SetAcceptCaption(const QString& text)
{
    BAccept->setText(text);
    const int top = BAccept->y();
    const int w = fontMetrics().horizontalAdvance(text) + 8 * top;
    BAccept->setGeometry(BCancel->x() - w - top, top, w, BAccept->height());
}

void TAgreementWnd::LoadText(const TStringList& lines)
{
    if (!TempFileName.isEmpty()) {
        lines.SaveToFile(TempFileName);
        Browser->reload();
        return;
    }
    // The empty file reserves the name until the window goes.
    FReservedName = MakeTempFileName({}, 0);
    if (FReservedName.isEmpty())
        throw EFCreateError(u"Cannot create a temporary file."_s);
    const QString path = FReservedName + u".html"_s;
    lines.SaveToFile(path);
    TempFileName = path;
    Browser->setSource(QUrl::fromLocalFile(TempFileName));
}

void TAgreementWnd::SetText(const QString& text)
{
    LoadText(TStringList(QStringList{text}));
}

void TAgreementWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    // The buttons keep to the right edge.
    const int right = width() - 9;
    BCancel->move(right - BCancel->width(), BCancel->y());
    BAccept->move(BCancel->x() - BAccept->width() - BAccept->y(), BAccept->y());
    SetNotice(GetNotice());
}

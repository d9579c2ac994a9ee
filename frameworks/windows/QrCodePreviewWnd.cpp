/*
 * Turns a text into a small bitmap with one pixel per module and paints it enlarged to the window.
 * The caller fills Content, Title and IsLink and then calls ShowCode, which builds CodeBitmap.
 * Painting, copying and saving the picture all start from that bitmap and do nothing with it while
 * it is null. Copying the text and opening the link read Content directly, so a later change of
 * Content reaches them at once but the picture only at the next ShowCode.
 */
#include "QrCodePreviewWnd.h"

#include "AppTexts.h"
#include "FileUtils.h"
#include "MessageBoxes.h"
#include "QrCode.h"
#include "QrCodePreviewRules.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The white area the code is drawn into, scaled to the window.
class TQrPaintBox : public QWidget
{
public:
    TQrPaintBox(TQrCodePreviewWnd& owner, QWidget* parent) : QWidget(parent), FOwner(owner)
    {
        setObjectName(u"PaintBox"_s);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Read from the window at each paint, so ShowCode only has to replace the bitmap and ask
        // for an update.
        const QImage& bitmap = FOwner.CodeBitmap;
        if (bitmap.isNull() || bitmap.width() == 0 || bitmap.height() == 0)
            return;
        p.drawImage(QrCodeDrawRect(size(), bitmap.size()), bitmap);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press that is dragged off the area before release does not count as a click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            FOwner.PaintBoxClick();
    }

private:
    TQrCodePreviewWnd& FOwner;
};

} // namespace

TQrCodePreviewWnd::TQrCodePreviewWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    // A view: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"QrCodePreviewWnd"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(u"TQrCodePreviewWnd { background: white; }"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    resize(400, 472);
    setMinimumSize(400, 400);
    PaintBox = new TQrPaintBox(*this, this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(72);
    BCopyImage = new QPushButton(u"Kopiuj grafikę"_s, Panel1);
    BCopyImage->setObjectName(u"BCopyImage"_s);
    BSaveImage = new QPushButton(u"Zapisz grafikę..."_s, Panel1);
    BSaveImage->setObjectName(u"BSaveImage"_s);
    BCopyText = new QPushButton(u"Kopiuj tekst"_s, Panel1);
    BCopyText->setObjectName(u"BCopyText"_s);
    BClose = new QPushButton(u"Zamknij"_s, Panel1);
    BClose->setObjectName(u"BClose"_s);
    auto* buttons = new QHBoxLayout(Panel1);
    for (QPushButton* button : {BCopyImage, BSaveImage, BCopyText, BClose})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The picture takes all the height the fixed 72-pixel button panel leaves: at the initial 400
    // by 472 it is a 400 by 400 square.
    layout->addWidget(PaintBox, 1);
    layout->addWidget(Panel1);
    connect(BCopyImage, &QPushButton::clicked, this, &TQrCodePreviewWnd::BCopyImageClick);
    connect(BSaveImage, &QPushButton::clicked, this, &TQrCodePreviewWnd::BSaveImageClick);
    connect(BCopyText, &QPushButton::clicked, this, &TQrCodePreviewWnd::BCopyTextClick);
    connect(BClose, &QPushButton::clicked, this, &TQrCodePreviewWnd::BCloseClick);
}

bool TQrCodePreviewWnd::OpensContent() const
{
    // The caller's flag alone is not enough: IsLink is true by default, so plain text is kept from
    // opening by the check of the content itself.
    return IsLink && IsWebLink(Content);
}

void TQrCodePreviewWnd::ShowCode()
{
    const QString title = Title.trimmed();
    setWindowTitle(title.isEmpty()
                       ? LanguageText(u"QRCODEPREVIEWWND", u"QrCodePreviewWnd")
                       : LanguageText(u"QRCODEPREVIEWWND", u"QrCodePreviewWndEx", {title}));
    PaintBox->setCursor(OpensContent() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QrCodeMatrix matrix = EncodeQrCode(Content, 4);
    // Cleared first, so that a text that cannot be encoded leaves no picture of the previous one
    // behind.
    CodeBitmap = QImage();
    if (!matrix.IsEmpty()) {
        CodeBitmap = QImage(matrix.Columns, matrix.Rows, QImage::Format_RGB32);
        for (int r = 0; r < matrix.Rows; ++r)
            for (int c = 0; c < matrix.Columns; ++c)
                CodeBitmap.setPixel(c, r,
                                    matrix.IsDark(r, c) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    PaintBox->update();
}

QImage TQrCodePreviewWnd::GetCodeImage() const
{
    if (CodeBitmap.isNull())
        return {};
    // Fast transformation repeats whole pixels, so module edges stay sharp instead of being
    // blurred by smoothing. A code of 25 modules becomes 250 by 250 pixels.
    return CodeBitmap.scaled(CodeBitmap.size() * 10, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

void TQrCodePreviewWnd::BCopyImageClick()
{
    if (!CodeBitmap.isNull())
        QApplication::clipboard()->setImage(GetCodeImage());
}

void TQrCodePreviewWnd::BSaveImageClick()
{
    if (CodeBitmap.isNull())
        return;
    const QImage image = GetCodeImage();
    FileDialogRequest request;
    request.FileName = ValidFileName(Title);
    request.DefaultExt = u"png"_s;
    request.Filter = u"Pliki PNG (*.png)|*.png|Wszystkie pliki (*.*)|*.*"_s;
    request.OverwritePrompt = true;
    const auto chosen = FUi.SaveFile(request);
    if (!chosen || chosen->Files.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an existing file as it was. A failure at any of the three steps ends in the
    // same message.
    QSaveFile file(chosen->Files.front());
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        ErrorMsg(FUi, LanguageText(u"QRCODEPREVIEWWND", u"SaveError", {chosen->Files.front()}));
}

void TQrCodePreviewWnd::BCopyTextClick()
{
    FUi.SetClipboardText(Content);
}

void TQrCodePreviewWnd::PaintBoxClick()
{
    if (!OpensContent())
        return;
    // The question shows the same trimmed text that is then opened, so the user agrees to the
    // actual address.
    if (!ConfirmMsg(FUi, LanguageText(u"QRCODEPREVIEWWND", u"LinkOpenPrompt") + u"\n\n"_s +
                             Content.trimmed()))
        return;
    TWaitCursor wait(FUi);
    FUi.ShellOpen(Content.trimmed());
}

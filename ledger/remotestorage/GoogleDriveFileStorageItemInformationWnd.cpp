/*
 * Shows a text read-only in a fixed-width font and writes it to a file the user picks. SetContent
 * brings the line ends to the single line feeds the editor works with, and BSaveClick turns them
 * back into CR LF. What is saved is the editor's text, not the string first passed in.
 */
#include "GoogleDriveFileStorageItemInformationWnd.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TGoogleDriveFileStorageItemInformationWnd::TGoogleDriveFileStorageItemInformationWnd(
    UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"GoogleDriveFileStorageItemInformationWnd"_s);
    setWindowTitle(u"Metadane obiektu"_s);
    SetDynamicPopup(true);
    resize(662, 477);
    setMinimumSize(600, 400);
    auto* layout = new QVBoxLayout(this);
    MContent = NewNamed<QPlainTextEdit>(u"MContent"_s, this);
    MContent->setReadOnly(true);
    MContent->setTabChangesFocus(false);
    MContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MContent->setFont(QFont(u"Courier New"_s, 9));
    layout->addWidget(MContent, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BSave = NamedButton(this, u"BSave"_s, u"Zapisz..."_s);
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    buttons->addWidget(BSave);
    buttons->addWidget(BClose);
    layout->addLayout(buttons);
    connect(BSave, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageItemInformationWnd::BSaveClick);
    connect(BClose, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageItemInformationWnd::BCloseClick);
}

void TGoogleDriveFileStorageItemInformationWnd::SetContent(const QString& text)
{
    QString shown = text;
    // One CR LF anywhere marks the text as already converted; otherwise line feeds are looked for
    // first and carriage returns only when there are none. So a, CR, b becomes a, CR LF, b here.
    if (!shown.contains(u"\r\n"_s)) {
        if (shown.contains(u'\n'))
            shown.replace(u'\n', u"\r\n"_s);
        else if (shown.contains(u'\r'))
            shown.replace(u'\r', u"\r\n"_s);
    }
    // The memo shows a line per line end; CR LF is one.
    MContent->setPlainText(QString(shown).replace(u"\r\n"_s, u"\n"_s));
    MContent->moveCursor(QTextCursor::Start);
}

void TGoogleDriveFileStorageItemInformationWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Runs after the base handler, so that the close button ends up with the focus whatever the
    // base did with it.
    BClose->setFocus();
}

void TGoogleDriveFileStorageItemInformationWnd::BSaveClick()
{
    FileDialogRequest request;
    // Has to be set by the caller before the window runs; ShowFullInformation puts the item's name
    // here.
    request.FileName = FileName;
    request.Filter = u"JSON (*.json)|*.json|Wszystkie pliki (*.*)|*.*"_s;
    request.DefaultExt = u"json"_s;
    request.OverwritePrompt = true;
    const std::optional<FileDialogResult> chosen = FUi.SaveFile(request);
    // A cancelled dialog and an empty choice both end here, with nothing written.
    if (!chosen || chosen->Files.isEmpty())
        return;
    // The files API speaks UTF-8: the copy keeps every character.
    const QString text = MContent->toPlainText().replace(u'\n', u"\r\n"_s) + u"\r\n"_s;
    try {
        AtomicWriteFile(chosen->Files.first(), text.toUtf8());
    } catch (const Exception& e) {
        // The window stays open after a failed write, so the user can try another place.
        ErrorMsg(FUi, e.Message());
    }
}

} // namespace Remotefilestorage

/*
 * Lets the user view and edit an object's description as plain text in a small dialog. The caller
 * fills the editor through SetValue before showing it and reads the text back through GetValue.
 * The constructor builds the layout and connects the two buttons to their handlers.
 */
#include "GoogleDriveFileStorageDescriptionWnd.h"

#include "NamedControls.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TGoogleDriveFileStorageDescriptionWnd::TGoogleDriveFileStorageDescriptionWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"GoogleDriveFileStorageDescriptionWnd"_s);
    setWindowTitle(u"Opis obiektu"_s);
    SetDynamicPopup(true);
    resize(455, 299);
    // Constructed with the dialog as parent, so it becomes the dialog's layout and is deleted with
    // it.
    auto* layout = new QVBoxLayout(this);
    MValue = NewNamed<QPlainTextEdit>(u"MValue"_s, this);
    MValue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(MValue, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = NamedButton(this, u"BOK"_s, u"Zapisz"_s);
    BCancel = NamedButton(this, u"BCancel"_s, u"Anuluj"_s);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    connect(BOK, &QPushButton::clicked, this, &TGoogleDriveFileStorageDescriptionWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageDescriptionWnd::BCancelClick);
}

void TGoogleDriveFileStorageDescriptionWnd::SetValue(const QString& text)
{
    MValue->setPlainText(text);
    // Puts the cursor at the top, so a long description is shown from its beginning.
    MValue->moveCursor(QTextCursor::Start);
}

QString TGoogleDriveFileStorageDescriptionWnd::GetValue() const
{
    return MValue->toPlainText();
}

void TGoogleDriveFileStorageDescriptionWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Set at each showing, so typing goes straight into the text rather than to a button.
    MValue->setFocus();
}

} // namespace Remotefilestorage

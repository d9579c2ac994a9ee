/*
 * Asks for a target path, typed or picked in a save dialog, and ends with 1 for saving or 2 for
 * anything else. The window writes nothing itself: the caller reads GetPath and GetOpenAfterSave
 * afterwards. Every change of the path field also updates the Save button, so the two stay in
 * step.
 */
#include "SaveFileWnd.h"

#include "AppTexts.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

TSaveFileWnd::TSaveFileWnd(UiServices& ui, QWidget* parent) : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"SaveFileWnd"_s);
    setWindowTitle(u"Zapisz plik..."_s);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(346, 102);
    EPath = NamedEdit(this, u"EPath"_s);
    EPath->setGeometry(8, 8, 304, 22);
    SBPath = new QToolButton(this);
    SBPath->setObjectName(u"SBPath"_s);
    SBPath->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SBPath->setGeometry(316, 8, 22, 22);
    CBOpen = new QCheckBox(u"Po zapisaniu otwórz w domyślnym programie"_s, this);
    CBOpen->setObjectName(u"CBOpen"_s);
    CBOpen->setGeometry(8, 36, 330, 20);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 62, 330, 2);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(258, 72, 80, 24);
    BSave = new QPushButton(u"Zapisz"_s, this);
    BSave->setObjectName(u"BSave"_s);
    BSave->setGeometry(172, 72, 80, 24);
    BSave->setDefault(true);
    connect(EPath, &QLineEdit::textChanged, this, &TSaveFileWnd::EPathChange);
    connect(SBPath, &QToolButton::clicked, this, &TSaveFileWnd::SBPathClick);
    connect(BSave, &QPushButton::clicked, this, &TSaveFileWnd::BSaveClick);
    connect(BCancel, &QPushButton::clicked, this, &TSaveFileWnd::BCancelClick);
}

QString TSaveFileWnd::GetPath() const
{
    // Trimmed on reading only, so the field keeps what was typed and a path of spaces counts as
    // empty.
    return EPath->text().trimmed();
}

void TSaveFileWnd::SetPath(const QString& path)
{
    EPath->setText(path);
}

bool TSaveFileWnd::GetOpenAfterSave() const
{
    return CBOpen->isChecked();
}

void TSaveFileWnd::UpdateSaveButton()
{
    BSave->setEnabled(!GetPath().isEmpty());
}

void TSaveFileWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    EPath->setFocus();
    // Puts the cursor after the last character without selecting, so typing extends a proposed
    // path instead of replacing it.
    EPath->end(false);
    // An edit that was empty from the start has sent no change signal, so the button is set here
    // too.
    UpdateSaveButton();
}

void TSaveFileWnd::SBPathClick()
{
    FileDialogRequest request;
    request.FileName = GetPath();
    request.Filter = Filter;
    request.DefaultExt = DefaultExt;
    // Replacing is asked once, when the window is confirmed.
    request.OverwritePrompt = false;
    if (const auto chosen = FUi.SaveFile(request); chosen && !chosen->Files.isEmpty()) {
        // Setting the text fires textChanged, which enables Save; a cancelled dialog leaves the
        // old path in place.
        EPath->setText(chosen->Files.front());
        EPath->end(false);
    }
}

void TSaveFileWnd::BSaveClick()
{
    if (GetPath().isEmpty())
        return;
    // A refusal leaves the window open with the path intact, so the user can choose another name.
    if (QFileInfo::exists(GetPath()) &&
        !ConfirmDeleteMsg(FUi, LanguageText(u"SAVEFILEWND", u"ReplacePrompt", {GetPath()})))
        return;
    done(1);
}

void TSaveFileWnd::done(int result)
{
    // Esc and the close box arrive through reject with 0, which becomes 2 here, the same result as
    // the cancel button.
    TBaseForm::done(result == 1 ? 1 : 2);
}

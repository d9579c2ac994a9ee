/*
 * Combines a path edit with browse and clear buttons and reports changes through OnChange. Typing
 * arrives through the edit's textChanged signal, while the two buttons set the path silently and
 * then call OnChange themselves. FSetting separates the two routes, so one action gives one
 * notification. The certificate and key variants differ only in object names and file filter.
 */
#include "KsefFilePathFrame.h"

#include "Ksef2Commons.h"
#include "NamedControls.h"
#include "StoppableSlot.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

KsefFilePathFrame::KsefFilePathFrame(UiServices& ui, const char* editName, const char* browseName,
                                     QString filter, QWidget* parent)
    : QFrame(parent), OpenDialogFilter(std::move(filter)), FUi(ui)
{
    resize(320, 24);
    Edit = NamedEdit(this, QString::fromLatin1(editName));
    SBBrowse = new QToolButton(this);
    SBBrowse->setObjectName(QString::fromLatin1(browseName));
    SBBrowse->setText(u"..."_s);
    SBClear = new QToolButton(this);
    SBClear->setObjectName(u"SBClear"_s);
    SBClear->setText(u"×"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Edit);
    layout->addWidget(SBBrowse);
    layout->addWidget(SBClear);
    // Focus given to the frame goes to the edit, so a window can focus the frame without knowing
    // its parts.
    setFocusProxy(Edit);
    connect(Edit, &QLineEdit::textChanged, this,
            Stoppable(Edit, this, &KsefFilePathFrame::EditChange));
    connect(SBBrowse, &QToolButton::clicked, this, &KsefFilePathFrame::BrowseClick);
    connect(SBClear, &QToolButton::clicked, this, &KsefFilePathFrame::ClearClick);
}

QString KsefFilePathFrame::GetPath() const
{
    return TrimKsef2Text(Edit->text());
}

// A call from code raises no OnChange: setText emits textChanged at once, and EditChange ignores
// it while FSetting is true. The guard clears the flag on every way out, including an exception.
void KsefFilePathFrame::SetPath(const QString& path)
{
    struct Guard
    {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{FSetting};
    FSetting = true;
    Edit->setText(path);
    // With the cursor at the end, a path longer than the edit shows its file name and not its
    // beginning.
    Edit->setCursorPosition(static_cast<int>(path.size()));
    Edit->deselect();
}

// The children are disabled explicitly too, so a later plain setEnabled(true) on the frame would
// not bring them back; enabling has to go through this method as well.
void KsefFilePathFrame::SetEnabled(bool value)
{
    setEnabled(value);
    Edit->setEnabled(value);
    SBBrowse->setEnabled(value);
    SBClear->setEnabled(value);
}

void KsefFilePathFrame::BrowseClick()
{
    FileDialogRequest request;
    request.FileName = GetPath();
    request.Filter = OpenDialogFilter;
    const std::optional<FileDialogResult> chosen = FUi.OpenFile(request);
    // A cancelled dialog keeps the old path and raises no OnChange. If several files come back,
    // the first is used.
    if (!chosen || chosen->Files.isEmpty())
        return;
    SetPath(chosen->Files.front());
    if (OnChange)
        OnChange(this);
}

void KsefFilePathFrame::ClearClick()
{
    // OnChange follows even when the path was already empty.
    SetPath({});
    if (OnChange)
        OnChange(this);
}

void KsefFilePathFrame::EditChange()
{
    if (!FSetting && OnChange)
        OnChange(this);
}

// The filter alternates labels and patterns, separated by |, with semicolons between the patterns
// of one label.
TKsefCerFilePathFrame::TKsefCerFilePathFrame(UiServices& ui, QWidget* parent)
    : KsefFilePathFrame(
          ui, "ECerFilePath", "SBCerFilePath",
          u"Pliki certyfikatów (*.cer;*.crt;*.cert)|*.cer;*.crt;*.cert|Wszystkie pliki (*.*)|*.*"_s,
          parent)
{
    setObjectName(u"CerFilePathFrame"_s);
}

TKsefKeyFilePathFrame::TKsefKeyFilePathFrame(UiServices& ui, QWidget* parent)
    : KsefFilePathFrame(ui, "EKeyFilePath", "SBKeyFilePath",
                        u"Pliki klucza prywatnego (*.key)|*.key|Wszystkie pliki (*.*)|*.*"_s,
                        parent)
{
    setObjectName(u"KeyFilePathFrame"_s);
}

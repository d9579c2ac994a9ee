/*
 * Puts the program's questions to the user through Qt dialogs and reaches the desktop for the
 * clipboard, the cursor, screen measures and opening targets. Message flags become a box through
 * LayoutOfMessageBox, and each button carries the id that is the answer. Opening and saving share
 * one dialog routine that translates the 1-based filter index both ways. Both cursor kinds lie on
 * Qt's one override stack, so every Begin needs its End, the latest first. The dialogs need a
 * QApplication to exist.
 */
#include "QtUiServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

struct ButtonOfId
{
    int Id;
    QMessageBox::StandardButton Button;
};

constexpr ButtonOfId kButtons[] = {
    {kIdOk, QMessageBox::Ok},         {kIdCancel, QMessageBox::Cancel},
    {kIdAbort, QMessageBox::Abort},   {kIdRetry, QMessageBox::Retry},
    {kIdIgnore, QMessageBox::Ignore}, {kIdYes, QMessageBox::Yes},
    {kIdNo, QMessageBox::No},
};

// An id without a row gets an OK button; AskMessage still answers the id itself, since it keeps
// that on the button.
QMessageBox::StandardButton ButtonOf(int id)
{
    for (const auto& b : kButtons)
        if (b.Id == id)
            return b.Button;
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtUiServices::QtUiServices(QString programTitle) : FProgramTitle(std::move(programTitle))
{}

int QtUiServices::AskModal(QDialog& dialog)
{
    return dialog.exec();
}

int QtUiServices::AskMessage(const QString& text, unsigned flags, const QString& caption)
{
    const MessageBoxLayout layout = LayoutOfMessageBox(flags);
    // Starts without buttons, as the loop below adds them; with no active window the box has no
    // parent.
    QMessageBox box(QtIcon(layout.Icon), caption.isEmpty() ? FProgramTitle : caption, text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Otherwise Qt would guess the format and render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    for (const int id : layout.Buttons) {
        QPushButton* button = box.addButton(ButtonOf(id));
        // The id travels with the button, because clickedButton answers a button and not an id.
        button->setProperty("resultId", id);
        if (id == layout.Default)
            box.setDefaultButton(button);
        if (id == layout.Escape)
            box.setEscapeButton(button);
    }
    box.exec();
    const auto* clicked = box.clickedButton();
    // A box closed without a clicked button counts as the layout's escape answer.
    return clicked ? clicked->property("resultId").toInt() : layout.Escape;
}

bool QtUiServices::AskWithAction(const QString& text, const QString& actionCaption,
                                 const QString& caption)
{
    QMessageBox box(QMessageBox::Information, caption.isEmpty() ? FProgramTitle : caption, text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* action = box.addButton(actionCaption, QMessageBox::ActionRole);
    // OK is the default, so Enter dismisses the notice without taking the action.
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.exec();
    return box.clickedButton() == action;
}

std::optional<FileDialogResult> QtUiServices::RunFileDialog(const FileDialogRequest& request,
                                                            bool save)
{
    QFileDialog dialog(QApplication::activeWindow(), request.Title, request.InitialDir);
    const QStringList filters = ToQtNameFilters(ParseFileFilter(request.Filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1: with three filters, 2 picks filters[1]. An index of 0 or past
        // the end falls back to the first filter.
        dialog.selectNameFilter(filters.value(request.FilterIndex - 1, filters.front()));
    }
    dialog.setDefaultSuffix(request.DefaultExt);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name to save under need not exist yet; MultiSelect matters only when opening.
    dialog.setFileMode(save                  ? QFileDialog::AnyFile
                       : request.MultiSelect ? QFileDialog::ExistingFiles
                                             : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save && !request.OverwritePrompt);
    // A result that is returned therefore holds at least one file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogResult result;
    result.Files = dialog.selectedFiles();
    // indexOf answers -1 for a filter not in the list, as when there are no filters at all; that
    // becomes 0 here, and the index asked for is given back instead.
    result.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.FilterIndex == 0)
        result.FilterIndex = request.FilterIndex;
    return result;
}

std::optional<FileDialogResult> QtUiServices::AskOpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, false);
}

std::optional<FileDialogResult> QtUiServices::AskSaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, true);
}

std::optional<QString> QtUiServices::AskFolder(const QString& title, const QString& initialDir)
{
    const QString folder =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initialDir);
    // An empty string is how Qt reports a cancelled folder dialog.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

bool QtUiServices::ShellOpen(const QString& target)
{
    const auto url = ShellOpenTarget(target);
    // Nothing is opened when ShellOpenTarget gives no URL; the answer is then false.
    return url && QDesktopServices::openUrl(*url);
}

QString QtUiServices::ClipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void QtUiServices::SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtUiServices::BeginWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUiServices::EndWaitCursor()
{
    // Pops the top cursor whatever its shape; an End on an empty stack does nothing.
    if (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void QtUiServices::BeginArrowCursor()
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

void QtUiServices::EndArrowCursor()
{
    EndWaitCursor(); // both pop the override stack
}

ScreenMetrics QtUiServices::Metrics() const
{
    ScreenMetrics metrics;
    // Without a screen these fields keep the defaults of ScreenMetrics.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.DpiX = qRound(screen->logicalDotsPerInchX());
        metrics.DpiY = qRound(screen->logicalDotsPerInchY());
        metrics.ScreenSize = screen->size();
    }
    const QStyle* style = QApplication::style();
    metrics.ScrollBarWidth = metrics.ScrollBarHeight =
        style->pixelMetric(QStyle::PM_ScrollBarExtent);
    metrics.EdgeX = metrics.EdgeY = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return metrics;
}

QDateTime QtUiServices::Now() const
{
    return QDateTime::currentDateTime();
}

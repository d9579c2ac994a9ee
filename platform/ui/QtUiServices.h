/*
 * Declares the desktop side of UiServices, with the services that need no answer from the user
 * public and the questions protected, so that those are asked through the base class. The program
 * title, set once by the constructor, is the only state kept here; cursor nesting is left to Qt.
 */
#pragma once

#include "UiServices.h"

// The program's UiServices over Qt Widgets and the desktop.
class QtUiServices : public UiServices
{
public:
    explicit QtUiServices(QString programTitle);

    QString ProgramTitle() const override { return FProgramTitle; }
    bool ShellOpen(const QString& target) override;
    QString ClipboardText() const override;
    void SetClipboardText(const QString& text) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void BeginArrowCursor() override;
    void EndArrowCursor() override;
    ScreenMetrics Metrics() const override;
    QDateTime Now() const override;

protected:
    int AskModal(QDialog& dialog) override;
    int AskMessage(const QString& text, unsigned flags, const QString& caption) override;
    std::optional<FileDialogResult> AskOpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> AskSaveFile(const FileDialogRequest& request) override;
    std::optional<QString> AskFolder(const QString& title, const QString& initialDir) override;
    bool AskWithAction(const QString& text, const QString& actionCaption,
                       const QString& caption) override;

private:
    // Shared body of AskOpenFile and AskSaveFile; an empty optional means that no file was chosen.
    std::optional<FileDialogResult> RunFileDialog(const FileDialogRequest& request, bool save);
    QString FProgramTitle;
};

#pragma once

#include "UiServices.h"

// The program's UiServices over Qt Widgets and the desktop.
class QtUiServices : public UiServices
{
public:
    explicit QtUiServices(QString programTitle);

    QString ProgramTitle() const override { return FProgramTitle; }
    int RunModal(QDialog& dialog) override;
    int MessageBox(const QString& text, unsigned flags, const QString& caption = {}) override;
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request) override;
    std::optional<QString> SelectFolder(const QString& title, const QString& initialDir) override;
    bool InformWithAction(const QString& text, const QString& actionCaption,
                          const QString& caption = {}) override;
    bool ShellOpen(const QString& target) override;
    QString ClipboardText() const override;
    void SetClipboardText(const QString& text) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void BeginArrowCursor() override;
    void EndArrowCursor() override;
    ScreenMetrics Metrics() const override;
    QDateTime Now() const override;

private:
    std::optional<FileDialogResult> RunFileDialog(const FileDialogRequest& request, bool save);
    QString FProgramTitle;
};

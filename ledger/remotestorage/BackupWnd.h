/*
 * Declares the backup and restore window, whose public widgets, handlers and Source fields are
 * shared by its two tabs. Its owner can hang callbacks around a restore, and a derived class can
 * replace the control states, the proposed path and the sorting of files.
 */
#pragma once

#include "BaseForm.h"
#include "DateTime.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class UiServices;

// Local archives of the database or of the settings: written to a file the user chooses, and
// examined and restored from one.
class TBackupWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TBackupWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual void SuggestDestination();
    virtual int ArchiveKindOfFile(const QString& fileName) const;

    void FormShow();
    void BCloseClick() { done(2); }
    void RBDatabaseClick();
    void EDestinationFileChange() { UpdateControls(); }
    void SBDestinationFileClick();
    void SBSourceFileClick();
    void BBackupClick();
    void BRestoreClick();
    void OnShellLoaded() override;

    int SourceKind = 0; // 0 unknown, 1 database archive, 2 settings archive
    // The moment the chosen archive was saved, shown to the user only; 0 when unknown, as after a
    // rejected file.
    TDateTime SourceDateTime = 0;
    // The restore callbacks are optional: an empty one is skipped. They run under the wait cursor,
    // with this window as sender.
    std::function<void(QObject* sender)> OnAfterSettingsRestore;
    std::function<void(QObject* sender)> OnBeforeSettingsRestore;
    std::function<void(QObject* sender)> OnAfterDataRestore;
    std::function<void(QObject* sender)> OnBeforeDataRestore;

    QTabWidget* PGC;
    QWidget* TSBackup;
    QWidget* TSRestore;
    QLabel* LBackup;
    QRadioButton* RBDatabase;
    QRadioButton* RBSettings;
    QLineEdit* EDestinationFile;
    QPushButton* SBDestinationFile;
    QCheckBox* CBCompress;
    QPushButton* BBackup;
    QLabel* LRestore;
    QLineEdit* ESourceFile;
    QPushButton* SBSourceFile;
    QLabel* LArchiveDateTime;
    QLabel* LSourceType;
    QPushButton* BRestore;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Held by reference, so the services must outlive the window.
    UiServices& FUi;

    void Guarded(const std::function<void()>& work);
};

#pragma once

#include "BaseForm.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class UiServices;

// Asks for the path of a file to write and whether to open it afterwards.
class TSaveFileWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TSaveFileWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual QString GetPath() const;
    virtual void SetPath(const QString& path);
    virtual bool GetOpenAfterSave() const;
    virtual void UpdateSaveButton();

    void EPathChange() { UpdateSaveButton(); }
    void SBPathClick();
    // Confirms; an existing file is replaced only when the user agrees.
    void BSaveClick();
    void BCancelClick() { done(2); }
    // Any way of closing other than Save is a cancel.
    void done(int result) override;

    QLineEdit* EPath;
    QToolButton* SBPath;
    QCheckBox* CBOpen;
    QFrame* Bevel1;
    QPushButton* BCancel;
    QPushButton* BSave;
    QString Filter;
    QString DefaultExt;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};

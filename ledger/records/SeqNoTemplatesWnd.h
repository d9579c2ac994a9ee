#pragma once

#include "BaseForm.h"
#include "FollowingHandler.h"
#include "SeqNoTemplatesEditor.h"

class DocumentNumbering;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class UiServices;

// Edits the numbering templates of the five numbered document types with a live example of the
// next number. Cancel undoes every change of the showing.
class TSeqNoTemplatesWnd : public TBaseForm
{
    Q_OBJECT
public:
    TSeqNoTemplatesWnd(UiServices& ui, DocumentNumbering& numbering, QWidget* parent = nullptr);

    void LoadTemplates(const TSeqNoTemplates& templates) { FEditor.LoadTemplates(templates); }
    void SaveTemplates(TSeqNoTemplates& templates) const { FEditor.SaveTemplates(templates); }
    void BackupTemplates() { FEditor.BackupTemplates(); }
    void RestoreTemplates() { FEditor.RestoreTemplates(); }
    void BindTemplates();
    void ShowTemplate();
    void StoreTemplate();
    void ShowExample();
    void UpdatePaddingControls();

    void FormShow();
    void CBDocumentTypeSelect();
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TSeqNoTemplatesWnd> EPrefixChange{
        this, &TSeqNoTemplatesWnd::FollowEPrefixChange};
    void FollowEPrefixChange();
    void CBLPaddingClick();
    void UDLPaddingChangingEx(int newPosition);
    // The padding as the box holds it taken: a refused text leaves the one last taken.
    const TFollowingHandler<TSeqNoTemplatesWnd> UDLPaddingFollow{
        this, &TSeqNoTemplatesWnd::FollowUDLPadding};
    void FollowUDLPadding();
    void BOKClick();
    void BCancelClick();

    QComboBox* CBDocumentType;
    QLineEdit* EPrefix;
    QLineEdit* ESuffix;
    QCheckBox* CBLPadding;
    QSpinBox* UDLPadding; // the edit and its up-down in one control
    QLineEdit* EExample;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void CancelEdits() override { RestoreTemplates(); }

private:
    UiServices& FUi;
    DocumentNumbering& FNumbering;
    SeqNoTemplatesEditor FEditor;
    bool FUpdating = false;
};

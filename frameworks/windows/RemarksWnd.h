#pragma once

#include "BaseForm.h"

class TDictionaryMemoFrame;
class QLabel;
class QPushButton;

// Edits a multi-line remark beside the stored texts of one category, which the user can reuse.
// Cancelling also throws away the stored texts added or deleted meanwhile.
class TRemarksWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TRemarksWnd(QWidget* parent = nullptr);

    virtual void SetRemark(const QString& text);
    virtual QString GetRemark() const;
    // A number the caller keeps with the remark; the window does not use it.
    virtual void SetRemarkTag(int tag);
    virtual int GetRemarkTag() const;
    virtual void SetCategory(int category);
    virtual int GetCategory() const;
    virtual void SaveTexts();
    // Throws what the store throws.
    virtual void LoadTexts();

    void BCancelClick();
    void BOKClick() { done(1); }
    void reject() override { BCancelClick(); }

    TDictionaryMemoFrame* DictFrame;
    QPushButton* BCancel;
    QPushButton* BOK;
    QLabel* LSaved;

protected:
    void showEvent(QShowEvent* event) override;
    void CancelEdits() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    // The frame's controls follow its size as anchors would: the memo grows, the list and its
    // buttons keep to the bottom.
    void ArrangeDictFrame();
};

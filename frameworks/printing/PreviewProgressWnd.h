#pragma once

#include "BaseForm.h"
#include "OutputProgress.h"

class QLabel;
class QPushButton;

// The small window shown while a document is prepared for preview, printing or PDF; its Cancel
// button is the only way to stop the operation.
class TPreviewProgressWnd : public TBaseForm, public OutputProgress
{
    Q_OBJECT
public:
    explicit TPreviewProgressWnd(QWidget* parent = nullptr);

    bool Status() const { return FStatus; }
    void SetForPreview();
    void SetForPrinting();
    void SetForPDF();

    void Start(Operation operation) override;
    bool GoOn() override;
    void Finish() override;

    QPushButton* CancelButton() const { return FCancel; }

protected:
    void showEvent(QShowEvent* event) override;
    // Esc stops the preview as the button does.
    void CancelEdits() override { FStatus = false; }

private:
    void SetTexts(const QString& caption, const QString& message);
    void BCancelClick();

    QLabel* FMessage = nullptr;
    QPushButton* FCancel = nullptr;
    bool FStatus = true;
};

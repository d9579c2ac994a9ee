#pragma once

#include "BaseForm.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The shared modeless progress window of long operations: a status line, a bar of 0..100 and an
// abort button that only raises Aborted; the caller decides what an abort request does.
class TProgressWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TProgressWnd(QWidget* parent = nullptr);

    virtual void SetStatus(const QString& status);
    virtual void SetPosition(int position);
    virtual int GetPosition() const;
    virtual QString GetStatus() const;
    virtual void SetAbortEnabled(bool enabled);
    virtual bool GetAbortEnabled() const;
    virtual void Reset();

    void BAbortClick() { Aborted = true; }

    QProgressBar* PBProgress;
    QPushButton* BAbort;
    QLabel* LStatus;
    bool Aborted = false;

protected:
    void showEvent(QShowEvent* event) override;
};

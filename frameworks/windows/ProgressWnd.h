#pragma once

#include "BaseForm.h"

#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

// The shared modeless progress window of long operations: a status line, a bar of 0..100 and an
// abort button that only raises Aborted; the caller decides what an abort request does. Shown with
// a parent (the window whose work it follows), it stays over that window: a window of that
// window's own, raised again whenever that window is activated.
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
    // Esc and the program's close while the window shows: the operation still runs, so the
    // window stays (its caller hides it when the operation ends). It says so and, while the
    // operation may be stopped, offers what its Anuluj does.
    void reject() override;

    QProgressBar* PBProgress;
    QPushButton* BAbort;
    QLabel* LStatus;
    bool Aborted = false;
    // Aborted was raised by a way out whose question the user answered: the caller need not
    // ask again.
    bool AbortConfirmed = false;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Follows the window it belongs to now, as its parent says.
    void KeepOverOwner();

    QPointer<QWidget> FOwner;
};

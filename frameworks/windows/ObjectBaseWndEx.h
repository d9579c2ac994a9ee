#pragma once

#include "ObjectBaseWnd.h"

class QPushButton;

// The object editing window with "Zapisz" and "Anuluj": stores the object on acceptance and
// shows an object handed out without edit rights read-only.
class TObjectBaseWndEx : public TObjectBaseWnd
{
    Q_OBJECT
public:
    TObjectBaseWndEx(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                     QWidget* parent = nullptr);

    bool SaveObject(bool closing) override;
    void UpdateControls(int mode) override;
    virtual void BeforeRetrieve() {}
    virtual void AfterRetrieve() {}
    virtual void BeforeInsert() {}
    virtual void AfterInsert() {}
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}

    void BCancelClick();
    void BSaveClick();
    // With the modal result OK the window may close when it accepts, otherwise when it cancels.
    void FormCloseQuery(bool& canClose);
    // Every way of closing (buttons, Escape, the title bar) passes the close query.
    void done(int result) override;

public:
    QPushButton* BCancel;
    QPushButton* BSave;
    QString CaptionText;
};

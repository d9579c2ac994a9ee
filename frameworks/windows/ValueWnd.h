#pragma once

#include "BaseForm.h"

class QLineEdit;
class QPushButton;

// Asks for one line of text; the base of the user-name, password and folder-name prompts.
class TValueWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TValueWnd(QWidget* parent = nullptr);

    // The text trimmed; a password exactly as typed.
    virtual QString GetValue() const;
    virtual void SetValue(const QString& value);
    virtual void UpdateOKButton();
    virtual void SetAllowEmpty(bool value) { AllowEmpty = value; }
    virtual char GetPasswordChar() const;
    // 0 shows plain text.
    virtual void SetPasswordChar(char value);

    void EValueChange() { UpdateOKButton(); }
    void BOKClick() { done(1); }
    void BCancelClick() { done(2); }

    QLineEdit* EValue;
    QPushButton* BOK;
    QPushButton* BCancel;
    bool AllowEmpty = true;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    char FPasswordChar = 0;
};

#pragma once

#include "BaseForm.h"
#include "DateTime.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

// One white-list question: a NIP, a REGON or a bank account, and the reporting date. Cleans the
// chosen value to digits with the user's consent and closes with 1; it runs no search itself.
class TVatRegisterClientRequestWnd : public TBaseForm
{
    Q_OBJECT
public:
    // ui and calendar are lent and must outlive the window.
    TVatRegisterClientRequestWnd(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);

    // 1 NIP, 2 REGON, 3 bank account, 0 none.
    virtual int GetRequestKind() const;
    virtual void SetRequestKind(int kind);
    virtual QString GetNip() const;
    virtual void SetNip(const QString& text);
    virtual QString GetRegon() const;
    virtual void SetRegon(const QString& text);
    virtual QString GetBankAccount() const;
    virtual void SetBankAccount(const QString& text);
    virtual TDateTime GetReportingDate() const;
    virtual void SetReportingDate(TDateTime value);
    virtual void UpdateControls();

    void RBNipClick();
    void BCancelClick() { done(2); }
    void BCheckClick();
    void ENipChange() { UpdateControls(); }

    QRadioButton* RBNip;
    QLineEdit* ENip;
    QLineEdit* ERegon;
    QRadioButton* RBRegon;
    QLineEdit* EBankAccount;
    QRadioButton* RBBankAccount;
    QFrame* Bevel1;
    QPushButton* BCancel;
    QPushButton* BCheck;
    TTDateFrame* ReportingDateFrame;
    QLabel* LReportingDate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The edit of the checked kind; null when none is checked.
    QLineEdit* KindEdit() const;
    void FocusKindEdit();

    UiServices& FUi;
    bool FUpdating = false;
};

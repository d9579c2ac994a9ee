/*
 * Declares a window whose three rows share one structure and one check, CheckRow; the public
 * checks each pick a row and return whether its number is valid.
 */
#pragma once

#include "CalcMainWindow.h"
#include "IdentifierCheck.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The identifier verifier's main window: NIP, REGON and PESEL, each with its check.
class TCLV300VAR26_VF : public CalcMainWindow
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_VF(CalcEnvironment& environment, QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual bool CheckNIP();
    virtual bool CheckREGON();
    virtual bool CheckPESEL();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row
    {
        TIdentifierKind Kind;
        QLineEdit* Edit = nullptr;
        QPushButton* Check = nullptr;
        QLabel* Result = nullptr;
    };
    bool CheckRow(Row& row);
    void ShowResult(Row& row);

    // The signal handlers keep references to these elements, so they must not move.
    Row FRows[3];
};

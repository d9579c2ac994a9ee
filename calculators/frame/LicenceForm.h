#pragma once

#include "BaseForm.h"

class QPlainTextEdit;

namespace Calcframe {

// Shows the licence (the programs' licence text); it checks nothing.
class TLicenceWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TLicenceWnd(QWidget* parent = nullptr);
    QPlainTextEdit* Memo() const { return FMemo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* FMemo = nullptr;
};

} // namespace Calcframe

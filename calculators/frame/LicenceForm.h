#pragma once

#include "BaseForm.h"

class QPlainTextEdit;

namespace Calcframe {

// The licence agreement every calculator carries (Windows-1250 text, CR LF lines).
QByteArray LicenceText();

// Shows the licence agreement; it checks nothing.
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

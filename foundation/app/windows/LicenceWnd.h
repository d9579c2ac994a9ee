#pragma once

#include "BaseForm.h"

class QPlainTextEdit;

// The licence of the programs: the GNU General Public License version 3 (the LICENSE file), as
// the programs carry it.
QByteArray LicenceAgreementText();

// Shows the program's agreement text, never smaller than it was made.
class TLicenceWnd : public TBaseForm
{
    Q_OBJECT
public:
    // text: the agreement as stored with the program (Windows-1250 or UTF-8, CR LF lines).
    explicit TLicenceWnd(const QByteArray& text, QWidget* parent = nullptr);

    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}
    QPlainTextEdit* Memo() const { return FMemo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* FMemo = nullptr;
};

#include "LicenceForm.h"

#include "Codepage.h"
#include "LicenceWnd.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Calcframe {

TLicenceWnd::TLicenceWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"LicenceWnd"_s);
    setWindowTitle(u"Licencja"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(539, 360);
    setMinimumSize(320, 256);

    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(u"Memo"_s);
    FMemo->setReadOnly(true);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setFont(QFont(u"Arial"_s));
    QPalette navy = FMemo->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    FMemo->setPalette(navy);

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"BOK"_s);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo, 1);
    layout->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TLicenceWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FMemo->setPlainText(Cp1250ToUnicode(LicenceAgreementText()).replace(u"\r\n"_s, u"\n"_s));
}

} // namespace Calcframe

/*
 * Reads the agreement from the program's resources and shows it decoded in a read-only memo, with
 * a closing button in a panel of fixed height below.
 */
#include "LicenceWnd.h"

#include "Codepage.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QByteArray LicenceAgreementText()
{
    // The lambda runs at the first call only; a resource that does not open leaves the text empty
    // for the rest of the run.
    static const QByteArray text = [] {
        QFile resource(u":/rcdata/11000"_s);
        return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    }();
    return text;
}

TLicenceWnd::TLicenceWnd(const QByteArray& text, QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"LicenceWnd"_s);
    resize(640, 480);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(u"Memo"_s);
    FMemo->setReadOnly(true);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setPlainText(DecodeText(text));
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFixedHeight(50);
    auto* close = new QPushButton(panel);
    close->setObjectName(u"BClose"_s);
    auto* buttons = new QVBoxLayout(panel);
    buttons->addWidget(close, 0, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo);
    layout->addWidget(panel);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Read after the resize above, so the starting size becomes the smallest one.
    setMinimumSize(size());
}

void TLicenceWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // With the focus here the keyboard scrolls the text at once.
    FMemo->setFocus();
}

/*
 * Makes both buttons as children of the owner and hands them back through the reference
 * parameters, in a row that has no parent yet.
 */
#include "DialogButtons.h"

#include "TypedField.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

QHBoxLayout* MakeOkCancelRow(QWidget* owner, QPushButton*& ok, QPushButton*& cancel,
                             const QString& okText, const QString& okName)
{
    ok = new QPushButton(okText, owner);
    ok->setObjectName(okName);
    cancel = new QPushButton(u"Anuluj"_s, owner);
    cancel->setObjectName(u"BCancel"_s);
    MarkLeaving(*cancel);
    auto* row = new QHBoxLayout;
    // The stretch stands first, so it takes the spare width.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

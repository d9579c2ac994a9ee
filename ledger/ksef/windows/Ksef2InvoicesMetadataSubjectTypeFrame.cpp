#include "Ksef2InvoicesMetadataSubjectTypeFrame.h"

#include "Ksef2WindowSupport.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TKsef2InvoicesMetadataSubjectTypeFrame::TKsef2InvoicesMetadataSubjectTypeFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(u"Ksef2InvoicesMetadataSubjectTypeFrame"_s);
    CBSubjectType = new QComboBox(this);
    CBSubjectType->setObjectName(u"CBSubjectType"_s);
    QStringList items =
        Ksef2Text("KSEF2INVOICESMETADATASUBJECTTYPEFRAME", "CBSubjectType",
                  u"Podmiot 1 - sprzedawca;Podmiot 2 - nabywca;Podmiot 3;Podmiot upoważniony;"_s)
            .split(u';');
    items.resize(4);
    CBSubjectType->addItems(items);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBSubjectType);
    setFocusProxy(CBSubjectType);
}

int TKsef2InvoicesMetadataSubjectTypeFrame::GetSubjectType() const
{
    return std::max(0, CBSubjectType->currentIndex());
}

void TKsef2InvoicesMetadataSubjectTypeFrame::SetSubjectType(int value)
{
    if (value >= 0 && value <= 2)
        CBSubjectType->setCurrentIndex(value);
}

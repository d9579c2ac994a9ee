/*
 * Fills a combo box from kCharsetChoices in table order, so a combo index is also a table index
 * and codes are translated through it both ways.
 */
#include "CharsetFrame.h"

#include "Charsets.h"
#include "FrameTexts.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TCharsetFrame::TCharsetFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"CharsetFrame"_s);
    CBCharset = new QComboBox(this);
    CBCharset->setObjectName(u"CBCharset"_s);
    CBCharset->setMaxVisibleItems(16);
    for (const CharsetChoice& choice : kCharsetChoices)
        CBCharset->addItem(QString::fromUtf16(choice.Item));
    // Row 26 exists only once the loop above has added the items.
    CBCharset->setCurrentIndex(kUtf8CharsetIndex);
    ApplyFrameTexts(*this, u"CHARSETFRAME");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBCharset);
    layout->addStretch();
}

int TCharsetFrame::GetCharset() const
{
    const int index = CBCharset->currentIndex();
    // Qt gives -1 for no selection, so the sign is tested before the cast to an unsigned type.
    return index >= 0 && std::size_t(index) < kCharsetChoices.size()
               ? kCharsetChoices[std::size_t(index)].Code
               : kUtf8CharsetCode;
}

void TCharsetFrame::SetCharset(int code)
{
    if (const auto index = CharsetIndexOf(code))
        CBCharset->setCurrentIndex(*index);
}

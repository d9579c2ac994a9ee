/*
 * Fills a drop-down from the shared table of date patterns and returns the pattern behind the
 * chosen row. The list shows the Polish item text, while the pattern for the writers goes into
 * Formats.
 */
#include "DateFormatFrame.h"

#include "DateFormats.h"
#include "FrameTexts.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDateFormatFrame::TDateFormatFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"DateFormatFrame"_s);
    CBDateFormat = new QComboBox(this);
    CBDateFormat->setObjectName(u"CBDateFormat"_s);
    CBDateFormat->setMaxVisibleItems(18);
    // Row i of the list and Formats[i] must come from the same choice, since GetDateFormat uses
    // the row as an index.
    for (const DateFormatChoice& choice : kDateFormatChoices) {
        CBDateFormat->addItem(QString::fromUtf16(choice.Item));
        Formats.emplace_back(choice.Pattern);
    }
    CBDateFormat->setCurrentIndex(0);
    ApplyFrameTexts(*this, u"DATEFORMATFRAME");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBDateFormat);
    layout->addStretch();
}

QByteArray TDateFormatFrame::GetDateFormat() const
{
    // Row 0 gives DD-MM-YYYY; no selection (-1) gives an empty array.
    const int index = CBDateFormat->currentIndex();
    return index >= 0 && std::size_t(index) < Formats.size() ? Formats[std::size_t(index)]
                                                             : QByteArray();
}

/*
 * Shows what ShowSeqNo decides for a document and marks a reminder in gray until the user edits
 * it. The edit's textChanged comes both from typing and from setText, so LoadSeqNo raises FLoading
 * while it fills the field and ESerialNoChange then leaves the mark alone.
 */
#include "SeqNoFrame.h"

#include "AppSettings.h"
#include "BasicDocument.h"
#include "NamedControls.h"
#include "SeqNoProposal.h"
#include "TextTrim.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const QColor kNavy(0, 0, 128);

} // namespace

TSeqNoFrame::TSeqNoFrame(DocumentNumbering& numbering, QWidget* parent)
    : QFrame(parent), ESerialNo(NamedEdit(this, u"ESerialNo"_s)), FNumbering(numbering)
{
    setObjectName(u"SeqNoFrame"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ESerialNo);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(ESerialNo);
    SetReminder(false);
    connect(ESerialNo, &QLineEdit::textChanged, this, &TSeqNoFrame::ESerialNoChange);
}

void TSeqNoFrame::SetReminder(bool reminder)
{
    FReminder = reminder;
    QPalette palette = ESerialNo->palette();
    palette.setColor(QPalette::Text, reminder ? QColor(Qt::gray) : kNavy);
    ESerialNo->setPalette(palette);
}

void TSeqNoFrame::LoadSeqNo(const Lgdataspace::TBasicDocument& document, std::uint32_t previousType)
{
    FLoading = true;
    // The guard lowers the flag even when the numbering throws; otherwise later typing would never
    // clear the reminder.
    const auto done = qScopeGuard([this] { FLoading = false; });
    const Lgdataspace::TBasicDocumentData& documentData = *document.DocumentData;
    const TMySettings& settings = Settings();
    const SeqNoShown shown =
        ShowSeqNo(document.Id(), documentData.DocumentType.GetValue(), previousType,
                  documentData.SeqNo.GetValue(), documentData.IssueDate.GetValue(),
                  int(settings.SeqNoMode), settings.SeqNoTemplates(), FNumbering);
    ESerialNo->setText(shown.Text);
    SetReminder(shown.Reminder);
}

// Returns the text even while it is a mere reminder; IsReminder tells the two apart.
QByteArray TSeqNoFrame::GetSeqNo() const
{
    return TrimControls(ESerialNo->text()).toUtf8();
}

// The first edit turns a reminder into the user's own number, even if one character changed.
void TSeqNoFrame::ESerialNoChange()
{
    if (!FLoading)
        SetReminder(false);
}

void TSeqNoFrame::FrameEnter()
{
    if (ESerialNo->isEnabled())
        ESerialNo->setFocus();
}

void TSeqNoFrame::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    FrameEnter();
}

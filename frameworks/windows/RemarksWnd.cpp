/*
 * Edits a remark in a dictionary memo frame and leaves the text, the category and the stored
 * phrases to that frame. Each showing takes a snapshot of the frame, and CancelEdits goes back to
 * it, so what the caller sets before showing belongs to the state restored. The window places the
 * frame's controls itself whenever it is resized.
 */
#include "RemarksWnd.h"

#include "DictionaryMemoFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr char kTagProperty[] = "RemarkTag";

} // namespace

TRemarksWnd::TRemarksWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"RemarksWnd"_s);
    setWindowTitle(u"RemarksWnd"_s);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(240, 200);
    LSaved = new QLabel(u"Zapisane:"_s, this);
    LSaved->setObjectName(u"LSaved"_s);
    DictFrame = new TDictionaryMemoFrame(this);
    DictFrame->setObjectName(u"DictFrame"_s);
    // The frame must not arrange its own controls, because ArrangeDictFrame places them to make
    // room for LSaved.
    DictFrame->AutoLayout = false;
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setAutoDefault(false);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setAutoDefault(false);
    connect(BCancel, &QPushButton::clicked, this, &TRemarksWnd::BCancelClick);
    connect(BOK, &QPushButton::clicked, this, &TRemarksWnd::BOKClick);
    resize(365, 263);
}

void TRemarksWnd::SetRemark(const QString& text)
{
    DictFrame->SetText(text);
}

QString TRemarksWnd::GetRemark() const
{
    return DictFrame->GetText();
}

void TRemarksWnd::SetRemarkTag(int tag)
{
    // Kept as a dynamic property of the frame; a tag that was never set reads back as 0.
    DictFrame->setProperty(kTagProperty, tag);
}

int TRemarksWnd::GetRemarkTag() const
{
    return DictFrame->property(kTagProperty).toInt();
}

void TRemarksWnd::SetCategory(int category)
{
    DictFrame->Kind = std::uint32_t(category);
}

int TRemarksWnd::GetCategory() const
{
    return int(DictFrame->Kind);
}

void TRemarksWnd::SaveTexts()
{
    DictFrame->SavePhrases();
}

void TRemarksWnd::LoadTexts()
{
    DictFrame->Reload();
}

void TRemarksWnd::BCancelClick()
{
    done(2);
}

void TRemarksWnd::CancelEdits()
{
    DictFrame->RestoreSnapshot();
}

void TRemarksWnd::FormShow()
{
    DictFrame->TakeSnapshot();
    DictFrame->MText->setFocus();
}

void TRemarksWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

void TRemarksWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    const int w = width();
    const int h = height();
    BOK->setGeometry(w - 170, h - 32, 78, 25);
    BCancel->setGeometry(w - 86, h - 32, 78, 25);
    DictFrame->setGeometry(8, 8, w - 16, h - 48);
    // The list row starts at 8 + (h - 48) - 22 = h - 62 in window coordinates, so the label lines
    // up with it.
    LSaved->setGeometry(8, h - 62, 62, 22);
    // The label lies over the frame, which was created after it and would otherwise cover it.
    LSaved->raise();
    ArrangeDictFrame();
}

void TRemarksWnd::ArrangeDictFrame()
{
    TDictionaryMemoFrame& f = *DictFrame;
    const int w = f.width();
    const int b = f.SBDelete->width();
    const int top = f.height() - 22;
    // The label of the stored texts stands left of their list, below the memo.
    const int listLeft = 70;
    f.MText->setGeometry(0, 0, w, top - 4);
    // The list ends two pixels before the four buttons: with w 349 and b 22 it is 189 wide, from
    // 70 to 259, and the first button stands at 261.
    f.CBDictionary->setGeometry(listLeft, top, w - 4 * b - listLeft - 2, 22);
    QToolButton* const buttons[] = {f.SBRevert, f.SBAppend, f.SBSave, f.SBDelete};
    for (int i = 0; i < 4; ++i)
        buttons[i]->move(w - (4 - i) * b, top);
}

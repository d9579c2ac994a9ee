/*
 * Holds what the declaration's pages share: the sequence run on a change, the amount edits with
 * their input checks, and the wrapping captions. A derived page puts its controls into Rows and
 * supplies LoadValues and StoreValues. SetDeclaration has to come before Data, ShowAmount and
 * StoreAmount, which use the bound data without testing for it.
 */
#include "JpkV7PageFrame.h"

#include "InputGuard.h"
#include "NamedControls.h"
#include "Vat7PageLogic.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAmountWidth = 110;

// Clicks a check box when its caption is clicked, as a box's own text would.
class CaptionClicks : public QObject
{
public:
    CaptionClicks(QCheckBox* box, QObject* parent) : QObject(parent), FBox(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the caption, so a disabled box has to be tested for here. click()
        // emits clicked as a click on the box itself does, so the page's handler runs.
        if (event->type() == QEvent::MouseButtonRelease && FBox->isEnabled())
            FBox->click();
        return QObject::eventFilter(watched, event);
    }

private:
    QCheckBox* FBox;
};

QString EditName(const char* position)
{
    // "P_10" shows in "EFld10".
    return u"EFld"_s + QString::fromLatin1(position + 2);
}

} // namespace

JpkV7PageFrame::JpkV7PageFrame(JpkV7Schema schema, QWidget* parent)
    : QScrollArea(parent), FSchema(schema)
{
    setFrameShape(QFrame::NoFrame);
    // The content takes the width of the view, so long captions wrap to it and no horizontal bar
    // is needed.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Content = new QWidget;
    Rows = new QVBoxLayout(Content);
    Rows->setContentsMargins(0, 0, 8, 8);
    setWidget(Content);
}

void JpkV7PageFrame::SetDeclaration(TXsdElement* declaration)
{
    // Only binds the data; the controls keep what they show until LoadValues is called.
    if (declaration)
        FData.emplace(FSchema, *declaration);
    else
        FData.reset();
}

void JpkV7PageFrame::FollowValuesChanged()
{
    // LoadValues sets texts whose signals lead back here; without this test, showing the page
    // would store it again.
    if (Loading || !FData)
        return;
    // Stored at each change, the figures follow it: a refused text leaves its last value.
    StoreValues();
    // The order matters: the rules work on the values just stored, and the page then shows their
    // results.
    FData->Recalculate();
    LoadValues(false);
    if (OnValuesChanged)
        OnValuesChanged(this);
}

bool JpkV7PageFrame::Keeps(const QWidget* control, bool includeFocused)
{
    if (includeFocused)
        return false;
    // A refused text stays for the user to mend while the other figures follow a change.
    const TInputGuard* guard = TInputGuard::Of(*control);
    return control->hasFocus() || (guard && !guard->Refusal().isEmpty());
}

void JpkV7PageFrame::ShowAmount(QLineEdit* edit, const char* position)
{
    edit->setText(ShowJpkV7Amount(FData->Amount(position)));
}

void JpkV7PageFrame::StoreAmount(const QLineEdit* edit, const char* position)
{
    FData->SetAmount(position, ReadJpkV7Amount(TakenText(GuardOf(*edit))));
}

QLineEdit* JpkV7PageFrame::NewAmountEdit(const char* position, bool readOnly,
                                         const QString& caption)
{
    // Whole złoty: a fraction is refused, never rounded into the file.
    const bool negativeAllowed = JpkV7PositionTakesNegative(FSchema, position);
    // The edit must come back with a guard even when read-only, since the caption is set through
    // that guard in both cases.
    QLineEdit* edit = NamedNumberEdit(Content, EditName(position), 0, negativeAllowed);
    if (!readOnly)
        GuardNumber(*edit, 0, negativeAllowed, {}, double(Vat7BoxMostZloty()),
                    TotalsCheck(position));
    // The row's text as the user reads it, with the declaration's position for the form.
    TInputGuard::Of(*edit)->Caption = u"%1 (%2)"_s.arg(caption, QString::fromLatin1(position));
    edit->setFixedWidth(kAmountWidth);
    edit->setReadOnly(readOnly);
    if (readOnly) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        edit->setPalette(palette);
        // With no focus to hold, a computed figure is not left out of a load as the control being
        // typed into is.
        edit->setFocusPolicy(Qt::NoFocus);
    }
    return edit;
}

TInputCheck JpkV7PageFrame::TotalsCheck(const char* position)
{
    // The declaration is looked up when the check runs, not when the edit is made, as pages build
    // their edits before one is set. Without one, nothing is refused. Only the pointer position is
    // kept, so its text must live as long as the check.
    return [this, position](const QString& text) {
        if (!FData)
            return QString();
        return BoxTotalsRefusal(text, [&](Currency typed, Currency most) {
            return QString::fromLatin1(FData->FirstTotalPast(position, typed, most));
        });
    };
}

QLabel* JpkV7PageFrame::NewLabel(const QString& text, bool bold)
{
    auto* label = new QLabel(text, Content);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLabel* JpkV7PageFrame::AddBoxWithCaption(QCheckBox* box, const QString& caption)
{
    QLabel* label = NewLabel(caption);
    label->setBuddy(box);
    // The filter belongs to the label and goes with it.
    label->installEventFilter(new CaptionClicks(box, label));
    auto* line = new QHBoxLayout;
    line->addWidget(box, 0, Qt::AlignTop);
    line->addWidget(label, 1);
    Rows->addLayout(line);
    return label;
}

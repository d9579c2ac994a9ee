/*
 * Shows the declaration in four tabbed pages and closes with 1 only once its contents pass the
 * checks. All pages work on one borrowed declaration: a change on one is stored at once and the
 * other three are loaded again, so figures that depend on each other stay in step. Going on
 * settles the inputs, stores every page and then checks sizes, signs and the Pouczenia box. A
 * refusal shows the page concerned where it can and keeps the window open.
 */
#include "JpkV7DeclarationWnd.h"

#include "InputGuard.h"
#include "JpkV7AmountsFrame.h"
#include "JpkV7DeclarationPages.h"
#include "JpkV7OthersFrame.h"
#include "JpkV7PayableTaxFrame.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "Vat7PageLogic.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The window's form in each version: client height, page control height, button row.
struct DeclarationForm
{
    // The heights must fit together, as nothing is laid out again at run time. In the third form
    // the pages end at 6 + 560 = 566, the buttons run from 575 to 601 and the window ends at 611.
    int Height;
    int PagesHeight;
    int ButtonsTop;
};
// Picked by schema number, like kNames, so the entries must stay in version order.
constexpr DeclarationForm kForms[kJpkV7SchemaCount] = {
    {486, 440, 452},
    {486, 440, 452},
    {611, 560, 575},
};
constexpr int kWidth = 643;
constexpr const char16_t* kNames[kJpkV7SchemaCount] = {u"JpkV7_v1_0", u"JpkV7_v2_0", u"JpkV7_v3_0"};

} // namespace

JpkV7DeclarationWnd::JpkV7DeclarationWnd(JpkV7Schema schema, UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    const QString name = QString::fromUtf16(kNames[std::size_t(schema)]);
    const DeclarationForm& form = kForms[std::size_t(schema)];
    setObjectName(name + u"_DeclarationWnd"_s);
    setWindowTitle(u"JPK-V7M/K - Deklaracja VAT-7/K"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, form.Height);

    PGC = new QTabWidget(this);
    PGC->setObjectName(u"PGC"_s);
    PGC->setGeometry(6, 6, 632, form.PagesHeight);
    PGC->setStyleSheet(u"QTabBar::tab { min-width: 145px; min-height: 21px; }"_s);
    const auto sheet = [this](const char16_t* objectName, const QString& caption) {
        // Made without a parent because addTab hands the page to the tab widget, which then owns
        // it.
        auto* page = new QWidget;
        page->setObjectName(QString::fromUtf16(objectName));
        PGC->addTab(page, caption);
        return page;
    };
    TSOutputTax = sheet(u"TSOutputTax", u"Podatek należny"_s);
    TSInputTax = sheet(u"TSInputTax", u"Podatek naliczony"_s);
    TSPayableTax = sheet(u"TSPayableTax", u"Zobowiązanie podatkowe"_s);
    TSOthers = sheet(u"TSOthers", u"Inne"_s);

    OutputTaxFrame =
        new JpkV7AmountsFrame(schema, jpkv7page::kOutputTax,
                              {u"Podst. opodatkowania"_s, u"Podatek należny"_s}, TSOutputTax);
    OutputTaxFrame->setObjectName(name + u"_OutputTaxFrame"_s);
    InputTaxFrame =
        new JpkV7AmountsFrame(schema, jpkv7page::kInputTax,
                              {u"Wartość netto w zł"_s, u"Podatek naliczony"_s}, TSInputTax);
    InputTaxFrame->setObjectName(name + u"_InputTaxFrame"_s);
    PayableTaxFrame = new JpkV7PayableTaxFrame(schema, TSPayableTax);
    PayableTaxFrame->setObjectName(name + u"_PayableTaxFrame"_s);
    OthersFrame = new JpkV7OthersFrame(schema, TSOthers);
    OthersFrame->setObjectName(name + u"_OthersFrame"_s);
    for (int i = 0; i < 4; ++i) {
        JpkV7PageFrame* frame = Frames(i);
        auto* layout = new QVBoxLayout(frame->parentWidget());
        layout->setContentsMargins(16, 10, 4, 4);
        layout->addWidget(frame);
        // Connected only when all four frames exist, since OnFrameChanged goes through every one
        // of them.
        frame->OnValuesChanged = [this](JpkV7PageFrame* f) { OnFrameChanged(f); };
    }

    BCreate = new QPushButton(u"Dalej >>"_s, this);
    BCreate->setObjectName(u"BCreate"_s);
    BCreate->setGeometry(432, form.ButtonsTop, 97, 26);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(539, form.ButtonsTop, 97, 26);
    // Auto-default buttons of a dialog can be pressed by Enter from an edit; switching that off
    // keeps Enter in an amount from going on or cancelling.
    for (QPushButton* button : {BCreate, BCancel})
        button->setAutoDefault(false);
    setTabOrder(PGC, BCancel);
    setTabOrder(BCancel, BCreate);
    connect(BCreate, &QPushButton::clicked, this, &JpkV7DeclarationWnd::BCreateClick);
    connect(BCancel, &QPushButton::clicked, this, &JpkV7DeclarationWnd::BCancelClick);
}

// Takes 0 to 3, in the order of the tabs.
JpkV7PageFrame* JpkV7DeclarationWnd::Frames(int index) const
{
    const std::array<JpkV7PageFrame*, 4> frames{OutputTaxFrame, InputTaxFrame, PayableTaxFrame,
                                                OthersFrame};
    return frames[std::size_t(index)];
}

JpkV7DeclarationWnd::~JpkV7DeclarationWnd()
{
    // The boxes' checks read the declaration while the closing window moves the focus.
    SetDeclaration(nullptr);
}

void JpkV7DeclarationWnd::SetDeclaration(TXsdElement* declaration)
{
    // The element is borrowed, so its owner must keep it alive until another one or null is set
    // here.
    Declaration = declaration;
    // The pages never keep a declaration the window let go of: their boxes' checks read it.
    for (int i = 0; i < 4; ++i)
        Frames(i)->SetDeclaration(declaration);
}

void JpkV7DeclarationWnd::OnFrameChanged(JpkV7PageFrame* frame)
{
    // Stored first, because the other pages are loaded from the declaration and would otherwise
    // show figures from before this change.
    frame->StoreValues();
    // Refused texts on the other pages stay for mending.
    for (int i = 0; i < 4; ++i)
        if (Frames(i) != frame)
            Frames(i)->LoadValues(false);
}

void JpkV7DeclarationWnd::LoadValues()
{
    for (int i = 0; i < 4; ++i) {
        // Handed over again before loading, so that no page fills itself from an earlier
        // declaration.
        Frames(i)->SetDeclaration(Declaration);
        Frames(i)->LoadValues(true);
    }
}

bool JpkV7DeclarationWnd::StoreValues(bool skipCheck)
{
    // Every page is stored before the first check, as the checks read the declaration and not the
    // edits. With skipCheck the values are stored and accepted as they are.
    for (int i = 0; i < 4; ++i) {
        Frames(i)->SetDeclaration(Declaration);
        Frames(i)->StoreValues();
    }
    if (skipCheck)
        return true;
    // The file takes each position only within its schema's range.
    if (Declaration) {
        // One frame's view serves for the whole declaration, since all four were just given the
        // same element.
        const JpkV7DeclarationData& declaration = OthersFrame->Data();
        if (const char* position = declaration.FirstPositionPastItsBox()) {
            ShowPageOfPosition(position);
            ErrorMsg(FUi, PositionPastItsBoxMessage(QString::fromLatin1(position)));
            return false;
        }
        // With P_38 at 100, P_48 at 0 and P_49 at 150, the payable tax P_51 comes to -50 and is
        // refused here. The message asks for the amounts behind it, because a total cannot be
        // typed over.
        if (const char* position = declaration.FirstPositionBelowItsRange()) {
            ShowPageOfPosition(position);
            ErrorMsg(FUi,
                     u"Pozycja %1 deklaracji nie może być ujemna, a wynosi %2. Popraw kwoty, "
                     u"z których wynika."_s.arg(QString::fromLatin1(position),
                                                ShowJpkV7Amount(declaration.Amount(position))));
            return false;
        }
    }
    // Without a declaration both amount checks are skipped and the answer is still false, by way
    // of this message.
    if (Declaration && OthersFrame->Data().PouczeniaTicked())
        return true;
    PGC->setCurrentWidget(TSOthers);
    ErrorMsg(FUi, u"Aby kontynuować, należy zaznaczyć pole Pouczenia."_s);
    return false;
}

// Skips the two characters of "P_" to build the edit's name. If no such edit exists, the current
// page stays in front and the caller's message still names the position.
void JpkV7DeclarationWnd::ShowPageOfPosition(const char* position)
{
    // "P_51" is shown in "EFld51".
    if (const auto* edit = findChild<QLineEdit*>(u"EFld"_s + QString::fromLatin1(position + 2)))
        for (int i = 0; i < PGC->count(); ++i)
            if (PGC->widget(i)->isAncestorOf(edit))
                PGC->setCurrentIndex(i);
}

int JpkV7DeclarationWnd::ShowModal(QWidget* parent)
{
    // Must be a named local, so that the scope lasts until RunModal returns.
    const TDynamicPopupScope popup(*this, parent);
    return FUi.RunModal(*this);
}

void JpkV7DeclarationWnd::showEvent(QShowEvent* event)
{
    // The window can be shown repeatedly, so it goes back to the first page instead of the one
    // last used.
    PGC->setCurrentWidget(TSOutputTax);
    TBaseForm::showEvent(event);
}

void JpkV7DeclarationWnd::BCreateClick()
{
    // The order matters: if the inputs cannot be settled, nothing is stored or checked and the
    // window stays open.
    if (SettleInputs(*this, FUi, TStoppedAction::GoOn) && StoreValues(false))
        done(1);
}

void JpkV7DeclarationWnd::BCancelClick()
{
    // Closes without storing or checking. Changes already stored while typing remain in the
    // declaration, as nothing here takes them back.
    done(2);
}

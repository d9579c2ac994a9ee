/*
 * Lets the user type a contractor's name, address and NIP, pick one from the directory or fill the
 * fields from a registry lookup. Picking copies the chosen record into FCustomer and reloads the
 * controls, while typed text and VIES results stay in the controls until SaveToObject. The picker
 * and the lookups are installed from outside, and UpdateCommands enables the buttons and menu
 * items according to what is there. LoadFromObject, SaveToObject and picking need FCustomer and do
 * nothing without it.
 */
#include "CustomerFrame.h"

#include "Customer.h"
#include "NamedControls.h"
#include "RegistryLookups.h"
#include "TextTrim.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

TCustomerFrame::TPicker& InstalledPicker()
{
    // Built on first use, so a picker can be installed before any frame exists, whatever the order
    // of static initialisation.
    static TCustomerFrame::TPicker picker;
    return picker;
}

} // namespace

void InstallCustomerPicker(TCustomerFrame::TPicker picker)
{
    // Frames that already exist reflect the new picker in their buttons at their next
    // UpdateCommands.
    InstalledPicker() = std::move(picker);
}

TCustomerFrame::TCustomerFrame(QWidget* parent)
    : QFrame(parent), EName(NamedEdit(this, u"EName"_s)), SBName(new QToolButton(this)),
      MAddress(NamedMemo(this, u"MAddress"_s)), ENIP(NamedEdit(this, u"ENIP"_s)),
      SBNIP(new QToolButton(this)), BRegisters(new QToolButton(this)),
      RegistersPopup(new QMenu(this))
{
    setObjectName(u"CustomerFrame"_s);
    EName->setMaxLength(255);
    SBName->setObjectName(u"SBName"_s);
    SBName->setText(u"..."_s);
    MAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MAddress->setFixedHeight(60);
    ENIP->setMaxLength(32);
    SBNIP->setObjectName(u"SBNIP"_s);
    SBNIP->setText(u"..."_s);
    BRegisters->setObjectName(u"BRegisters"_s);
    BRegisters->setText(u"REJESTRY"_s);
    BRegisters->setPopupMode(QToolButton::MenuButtonPopup);
    BRegisters->setMenu(RegistersPopup);
    RegistersPopup->setObjectName(u"RegistersPopup"_s);
    popVatRegister = RegistersPopup->addAction(u"Wykaz podatników..."_s);
    popVatRegister->setObjectName(u"popVatRegister"_s);
    popVies = RegistersPopup->addAction(u"VIES..."_s);
    popVies->setObjectName(u"popVies"_s);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [this](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    grid->addWidget(label(u"Nazwa (imię i nazwisko):"_s, u"LName"_s), 0, 0);
    grid->addWidget(EName, 0, 1, 1, 2);
    grid->addWidget(SBName, 0, 3);
    grid->addWidget(label(u"Adres:"_s, u"LAddress"_s), 1, 0, Qt::AlignTop);
    grid->addWidget(MAddress, 1, 1, 1, 3);
    grid->addWidget(label(u"NIP:"_s, u"LNIP"_s), 2, 0);
    grid->addWidget(ENIP, 2, 1);
    grid->addWidget(BRegisters, 2, 2);
    grid->addWidget(SBNIP, 2, 3);
    // Tab goes from field to field; the pickers open from their field with F4 or Alt+Down, as
    // a date's calendar does, so a space typed on the way never presses them.
    for (QToolButton* picker : {SBName, SBNIP}) {
        picker->setFocusPolicy(Qt::NoFocus);
        picker->setToolTip(u"Wybierz z kartoteki kontrahentów (F4)"_s);
    }
    // The edits receive the key presses, so the frame has to filter their events to see F4 and
    // Alt+Down.
    EName->installEventFilter(this);
    ENIP->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);

    connect(SBName, &QToolButton::clicked, this, &TCustomerFrame::SBNameClick);
    connect(SBNIP, &QToolButton::clicked, this, &TCustomerFrame::SBNIPClick);
    connect(BRegisters, &QToolButton::clicked, this, &TCustomerFrame::BRegistersClick);
    connect(popVatRegister, &QAction::triggered, this, &TCustomerFrame::popVatRegisterClick);
    connect(popVies, &QAction::triggered, this, &TCustomerFrame::popViesClick);
    UpdateCommands();
}

void TCustomerFrame::SetPicker(TPicker picker)
{
    FPicker = std::move(picker);
    // The buttons depend on whether a picker is available, so they are refreshed with each change
    // of it.
    UpdateCommands();
}

const TCustomerFrame::TPicker& TCustomerFrame::Picker() const
{
    // The frame's own picker wins over the shared one; setting an empty picker brings the shared
    // one back.
    return FPicker ? FPicker : InstalledPicker();
}

void TCustomerFrame::UpdateCommands()
{
    // The commands wait for the windows they open.
    const bool picker = Picker() != nullptr;
    // isEnabled is also false when a parent is disabled, so the picker buttons follow the whole
    // chain of widgets.
    SBName->setEnabled(isEnabled() && picker);
    SBNIP->setEnabled(isEnabled() && picker);
    const bool lookups = InstalledRegistryLookups() != nullptr;
    popVatRegister->setEnabled(lookups);
    popVies->setEnabled(lookups);
}

void TCustomerFrame::PickCustomer(std::uint32_t column)
{
    const TPicker& picker = Picker();
    if (!picker || !FCustomer)
        return;
    // An id of 0 means nothing was picked, and both the object and the typed texts stay as they
    // are.
    const std::uint32_t id = picker(column, window());
    if (id == 0)
        return;
    // The record is read into a temporary and its values assigned, so FCustomer remains the
    // owner's object. Reloading then replaces whatever was typed, and the callback runs last, when
    // object and controls agree.
    TCustomer picked;
    picked.SetId(id);
    picked.Retrieve(0);
    FCustomer->AssignValues(picked);
    LoadFromObject();
    if (OnCustomerChange)
        OnCustomerChange(this);
}

void TCustomerFrame::LoadFromObject()
{
    if (!FCustomer)
        return;
    EName->setText(FCustomer->Name.GetValue());
    MAddress->setPlainText(FCustomer->Address.GetValue());
    ENIP->setText(FCustomer->VatId.GetValue());
    UpdateControls();
}

void TCustomerFrame::SaveToObject()
{
    if (!FCustomer)
        return;
    // Stores trimmed texts without judging them, so an incomplete contractor is written as well.
    FCustomer->Name.SetAsString(TrimmedText(EName->text()));
    FCustomer->Address.SetAsString(TrimmedText(MAddress->toPlainText()));
    FCustomer->VatId.SetAsString(TrimmedText(ENIP->text()));
}

void TCustomerFrame::SetEnabled(bool value)
{
    // A child disabled explicitly stays disabled when its parent is enabled again, so the children
    // are switched one by one as well as the frame.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(value);
    setEnabled(value);
    if (value) {
        // Must follow setEnabled, because UpdateCommands reads isEnabled. It also takes back the
        // blanket enabling above for picker buttons that have no picker to open.
        UpdateCommands();
        UpdateControls();
    }
}

void TCustomerFrame::FrameEnter()
{
    if (EName->isEnabled())
        EName->setFocus();
}

bool TCustomerFrame::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == EName || watched == ENIP) && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Down without Alt is left to the edit; with Alt it acts like F4.
        const bool pick = key.key() == Qt::Key_F4 ||
                          (key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier));
        QToolButton* button = watched == EName ? SBName : SBNIP;
        // Going through click() runs the same slot as the mouse. The key is consumed only if the
        // button is enabled; otherwise the edit handles it as usual.
        if (pick && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TCustomerFrame::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    FrameEnter();
}

void TCustomerFrame::BRegistersClick()
{
    // The lookups may have been installed since the last refresh, so the menu items are checked
    // again just before they are shown.
    UpdateCommands();
    RegistersPopup->popup(BRegisters->mapToGlobal(BRegisters->rect().bottomLeft()));
}

void TCustomerFrame::popVatRegisterClick()
{
    // The NIP is taken from the edit as typed, so the lookup also works on text not saved yet.
    if (RegistryLookups* lookups = InstalledRegistryLookups())
        lookups->ShowVatRegisterLookup(WhiteListTaxId(ENIP->text()), window());
}

void TCustomerFrame::popViesClick()
{
    RegistryLookups* lookups = InstalledRegistryLookups();
    if (!lookups)
        return;
    // The same structure carries the query in and the answer out. If the lookup returns false, the
    // fields keep their texts.
    ViesLookup lookup = ViesLookupOf(ENIP->text());
    if (!lookups->ShowViesLookup(lookup, window()))
        return;
    // ApproxMode decides which pair of the answer is used: the trader's name and address when set,
    // the plain name and address otherwise.
    EName->setText(lookup.ApproxMode ? lookup.TraderName : lookup.Name);
    MAddress->setPlainText(lookup.ApproxMode ? lookup.TraderAddress : lookup.Address);
    // The prefix and number are joined without a separator, so "DE" and "123456789" would give
    // "DE123456789".
    ENIP->setText(lookup.CountryCode + lookup.VatNumber);
    if (EName->isEnabled())
        EName->setFocus();
}

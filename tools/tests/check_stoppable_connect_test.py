#!/usr/bin/env python3
"""tools/check_stoppable_connect.py over a small tree: each line of each case is found or passed
as it says."""
import unittest

from line_cases import LineCases, main

# file -> its lines, each with whether the check must name it.
CASES = {
    'ledger/books/PeriodWnd.cpp': [
        ('TPeriodWnd::TPeriodWnd(UiServices& ui) : TBaseForm(ui)', False),
        ('{', False),
        # A member function that reads, and one that reads through another.
        ('    connect(CBMonth, &QComboBox::currentIndexChanged, this, &TPeriodWnd::Recount);', True),
        ('    connect(UDYear, &QSpinBox::valueChanged, this, &TPeriodWnd::YearChange);', True),
        ('    connect(CBKind, &QComboBox::activated, this, &TPeriodWnd::ShowKind);', False),
        # A lambda that reads, directly or through a member function by its bare name.
        ('    connect(CBOption, &QCheckBox::toggled, this, [this] {', True),
        ('        Total = TakenAmount(GuardOf(*EAmount));', False),
        ('    });', False),
        ('    connect(RBMonth, &QRadioButton::toggled, this, [this](bool on) {', True),
        ('        if (on)', False),
        ('            Recount();', False),
        ('    });', False),
        ('    connect(RBYear, &QRadioButton::toggled, this, [this] { ShowKind(); });', False),
        # A lambda kept under a name.
        ('    const auto follow = [this] { Since = Period->GetSince(); };', False),
        ('    connect(Period->CBQuarter, &QComboBox::currentIndexChanged, this, follow);', True),
        ('    const auto show = [this] { ShowKind(); };', False),
        ('    connect(Period->CBMonth, &QComboBox::currentIndexChanged, this, show);', False),
        # Through the wrapper, or a view that follows the typing: the stop ends in the slot.
        ('    connect(CBMonth, &QComboBox::activated, this, Stoppable(CBMonth, [this] {', False),
        ('        Recount();', False),
        ('    }));', False),
        ('    connect(UDYear, &QSpinBox::valueChanged, this,', False),
        ('            Stoppable(UDYear, this, &TPeriodWnd::YearChange));', False),
        ('    connect(EAmount, &QLineEdit::textChanged, this, [this] {', False),
        ('        const TFollowingChanges following;', False),
        ('        Recount();', False),
        ('    });', False),
        # A button's press settles the window's fields before its handler runs.
        ('    connect(BOK, &QPushButton::clicked, this, &TPeriodWnd::Recount);', False),
        ('    connect(SBPick, &QToolButton::clicked, this, [this] { Recount(); });', False),
        # An action the program may trigger itself is no press.
        ('    connect(ARecount, &QAction::triggered, this, &TPeriodWnd::Recount);', True),
        ('    QObject::connect(Timer, &QTimer::timeout, this,', True),
        ('                     [this] { Total = TakenAmount(GuardOf(*EAmount)); });', False),
        # A frame's event runs what its window gave it.
        ('    connect(CBSource, &QComboBox::activated, this, [this] { OnChange(this); });', True),
        ('    connect(CBTarget, &QComboBox::activated, this, [this] { OnShown(this); });', False),
        ('    connect(EName, &QLineEdit::returnPressed, this, [this] {', False),
        ('        RunHeld(EName, [this] { Recount(); });', False),
        ('    });', False),
        ('}', False),
        ('', False),
        ('void TPeriodWnd::Recount()', False),
        ('{', False),
        ('    Total = TakenAmount(GuardOf(*EAmount)); // TakenText() in a comment', False),
        ('}', False),
        ('', False),
        ('void TPeriodWnd::YearChange(int)', False),
        ('{', False),
        ('    Recount();', False),
        ('}', False),
        ('', False),
        ('void TPeriodWnd::ShowKind()', False),
        ('{', False),
        ('    LKind->setText(u"TakenText(x)"_s);', False),
        ('    Other->Recount(); // of a type the scope does not tell', False),
        ('}', False),
        ('', False),
        ('void TPeriodWnd::Bind(TSourceFrame& source)', False),
        ('{', False),
        ('    source.OnChange = [this](TSourceFrame*) { Recount(); };', False),
        ('    source.OnShown = [this](TSourceFrame*) { ShowKind(); };', False),
        ('}', False),
    ],
    'ledger/books/PeriodWnd.h': [
        ('class TPeriodWnd : public TBaseForm', False),
        ('{', False),
        ('    TTaxationPeriodFrame* Period = nullptr;', False),
        ('};', False),
    ],
    'frameworks/windows/TaxationPeriodFrame.cpp': [
        ('TDateTime TTaxationPeriodFrame::GetSince() const', False),
        ('{', False),
        ('    return MonthlyPeriod(TakenValue(*EYearM), CBMonth->currentIndex() + 1).Since;', False),
        ('}', False),
    ],
    # A window derived from another reaches its base's member function by its bare name.
    'ledger/books/YearWnd.cpp': [
        ('void TYearWnd::Bind()', False),
        ('{', False),
        ('    connect(UDYear, &QSpinBox::valueChanged, this, [this] { Recount(); });', True),
        ('}', False),
    ],
    'ledger/books/YearWnd.h': [
        ('class TYearWnd final : public TPeriodWnd', False),
        ('{', False),
        ('};', False),
    ],
    # Senders and handlers whose type only what made them tells.
    'ledger/books/StepWnd.cpp': [
        ('void TStepWnd::Build()', False),
        ('{', False),
        ('    auto* period = new TTaxationPeriodFrame(this);', False),
        ('    connect(period->CBMonth, &QComboBox::activated, this, [this, period] {', True),
        ('        Since = period->GetSince();', False),
        ('    });', False),
        ('    auto* frame = NewNamed<TTaxationPeriodFrame>(u"Frame"_s, this);', False),
        ('    connect(frame->CBMonth, &QComboBox::activated, this, [frame] { frame->GetSince(); });',
         True),
        ('    auto* box = new QCheckBox(this);', False),
        ('    connect(box, &std::remove_pointer_t<decltype(box)>::toggled, this,', True),
        ('            [this] { Recount(); });', False),
        ('    auto* go = Named(new QPushButton(this), u"BGo"_s);', False),
        ('    connect(go, &std::remove_pointer_t<decltype(go)>::clicked, this,', False),
        ('            [this] { Recount(); });', False),
        # A signal named through a base class: gated as the sender is.
        ('    connect(BOK, &QAbstractButton::clicked, this, [this] { Recount(); });', False),
        ('    connect(CBAll, &QAbstractButton::clicked, this, [this] { Recount(); });', True),
        ('    connect(Unknown, &QAbstractButton::clicked, this, [this] { Recount(); });', True),
        ('    connect(BColor, &TColorButton::clicked, this, [this] { Recount(); });', False),
        ('    for (QAbstractButton* button : {RBOne, RBTwo})', False),
        ('        connect(button, &QAbstractButton::clicked, this, [this] { Recount(); });', True),
        # A toggle is an option: its press settles nothing.
        ('    SBFilter->setCheckable(true);', False),
        ('    connect(SBFilter, &QToolButton::clicked, this, [this] { Recount(); });', True),
        ('    connect(SBFilter, &QToolButton::clicked, this, [this] { ShowKind(); });', False),
        # A base's member function named through the derived class.
        ('    connect(UDYear, &QSpinBox::valueChanged, this, &TStepWnd::Recount);', True),
        ('    connect(UDYear, &QSpinBox::valueChanged, this, &TStepWnd::ShowKind);', False),
        # Handlers kept first: a member function pointer, a function object, a named lambda
        # called from the slot, a callback member.
        ('    const auto handler = &TStepWnd::Recount;', False),
        ('    connect(CBMonth, &QComboBox::activated, this, handler);', True),
        ('    const auto other = &TStepWnd::ShowKind;', False),
        ('    connect(CBMonth, &QComboBox::activated, this, other);', False),
        ('    std::function<void()> later = [this] { Recount(); };', False),
        ('    connect(Timer, &QTimer::timeout, this, later);', True),
        ('    const auto recount = [this] { Total = TakenAmount(GuardOf(*EAmount)); };', False),
        ('    connect(CBKind, &QComboBox::activated, this, [recount] { recount(); });', True),
        ('    const auto kind = [this] { ShowKind(); };', False),
        ('    connect(CBKind, &QComboBox::activated, this, [kind] { kind(); });', False),
        ('    frame->FOnPick = [this](QWidget*) { Recount(); };', False),
        ('    connect(CBPick, &QComboBox::activated, this, [frame] { frame->FOnPick(frame); });',
         True),
        ('    FOnShow = [this] { ShowKind(); };', False),
        ('    connect(CBShow, &QComboBox::activated, this, [this] { FOnShow(); });', False),
        # Member function pointers kept in a table of commands.
        ('    for (const Command& command : kCommands)', False),
        ('        connect(this->*command.Action, &QAction::triggered, this, command.Click);', True),
        ('    for (const Command& command : kShows)', False),
        ('        connect(this->*command.Action, &QAction::triggered, this, command.Click);', False),
        ('}', False),
        ('', False),
        ('struct Command', False),
        ('{', False),
        ('    QAction* TStepWnd::*Action;', False),
        ('    void (TStepWnd::*Click)();', False),
        ('};', False),
        ('constexpr Command kCommands[] = {', False),
        ('    {&TStepWnd::AShow, &TStepWnd::ShowKind},', False),
        ('    {&TStepWnd::ARecount, &TStepWnd::Recount},', False),
        ('};', False),
        ('constexpr Command kShows[] = {{&TStepWnd::AShow, &TStepWnd::ShowKind}};', False),
    ],
    'ledger/books/StepWnd.h': [
        ('class TColorButton : public QPushButton', False),
        ('{', False),
        ('};', False),
        ('class TStepWnd final : public TPeriodWnd', False),
        ('{', False),
        ('    QPushButton* BOK = nullptr;', False),
        ('    QCheckBox* CBAll = nullptr;', False),
        ('    TColorButton* BColor = nullptr;', False),
        ('    QToolButton* SBFilter = nullptr;', False),
        ('    std::function<void()> FOnShow;', False),
        ('};', False),
    ],
    # A virtual handler of a base runs the override of the window it is called on.
    'ledger/books/ListBaseWnd.cpp': [
        ('void TListBaseWnd::Build()', False),
        ('{', False),
        ('    connect(CBOrder, &QComboBox::activated, this, &TListBaseWnd::Reorder);', True),
        ('    connect(CBOrder, &QComboBox::currentIndexChanged, this, [this] { Resort(); });', True),
        ('    connect(CBView, &QComboBox::activated, this, &TListBaseWnd::Show);', False),
        ('}', False),
        ('void TListBaseWnd::Reorder() {}', False),
        ('void TListBaseWnd::Resort()', False),
        ('{', False),
        ('    Reorder();', False),
        ('}', False),
        ('void TListBaseWnd::Show() {}', False),
    ],
    'ledger/books/ListBaseWnd.h': [
        ('class TListBaseWnd : public TBaseForm', False),
        ('{', False),
        ('    virtual void Reorder();', False),
        ('    virtual void Show();', False),
        ('};', False),
    ],
    'ledger/books/SalesListWnd.cpp': [
        ('void TSalesListWnd::Reorder()', False),
        ('{', False),
        ('    Total = TakenAmount(GuardOf(*EAmount));', False),
        ('}', False),
    ],
    'ledger/books/SalesListWnd.h': [
        ('class TSalesListWnd final : public TListBaseWnd', False),
        ('{', False),
        ('};', False),
    ],
    # A window beside the one that overrides runs the base's own.
    'ledger/books/PurchaseListWnd.cpp': [
        ('void TPurchaseListWnd::Build()', False),
        ('{', False),
        ('    connect(CBKind, &QComboBox::activated, this, &TPurchaseListWnd::Reorder);', False),
        ('    connect(CBKind, &QComboBox::currentIndexChanged, this, [this] { Resort(); });', False),
        ('}', False),
    ],
    'ledger/books/PurchaseListWnd.h': [
        ('class TPurchaseListWnd final : public TListBaseWnd', False),
        ('{', False),
        ('};', False),
    ],
    # Every other way of handing a handler to a signal, a timer or a queued call.
    'ledger/books/WaysWnd.cpp': [
        ('void TWaysWnd::Build()', False),
        ('{', False),
        # A function object, made in place or kept, whose call reads.
        ('    connect(CBMonth, &QComboBox::activated, this, Recounter{this});', True),
        ('    connect(CBMonth, &QComboBox::activated, this, Shower{this});', False),
        ('    const Recounter recounter{this};', False),
        ('    connect(CBKind, &QComboBox::activated, this, recounter);', True),
        # A bound member function.
        ('    connect(UDYear, &QSpinBox::valueChanged, this, std::bind(&TWaysWnd::Recount, this));',
         True),
        ('    connect(UDYear, &QSpinBox::valueChanged, this,', True),
        ('            std::bind(&TWaysWnd::YearChange, this, std::placeholders::_1));', False),
        ('    connect(UDYear, &QSpinBox::valueChanged, this, std::bind(&TWaysWnd::ShowKind, this));',
         False),
        # A timer's single shot and a queued call run with no gate before them.
        ('    QTimer::singleShot(0, this, &TWaysWnd::Recount);', True),
        ('    QTimer::singleShot(0, this, [this] { Recount(); });', True),
        ('    QTimer::singleShot(100, [this] { Total = TakenAmount(GuardOf(*EAmount)); });', True),
        ('    QTimer::singleShot(0, this, &TWaysWnd::ShowKind);', False),
        ('    QTimer::singleShot(0, this, Stoppable(nullptr, this, &TWaysWnd::Recount));', False),
        ('    QMetaObject::invokeMethod(this, &TWaysWnd::Recount, Qt::QueuedConnection);', True),
        ('    QMetaObject::invokeMethod(this, [this] { Recount(); }, Qt::QueuedConnection);', True),
        ('    QMetaObject::invokeMethod(this, "Recount", Qt::QueuedConnection);', True),
        ('    QMetaObject::invokeMethod(this, "ShowKind", Qt::QueuedConnection);', False),
        # The string-based connect.
        ('    connect(CBMonth, SIGNAL(currentIndexChanged(int)), this, SLOT(Recount()));', True),
        ('    connect(CBMonth, SIGNAL(currentIndexChanged(int)), SLOT(Recount()));', True),
        ('    connect(CBMonth, SIGNAL(currentIndexChanged(int)), this, SLOT(ShowKind()));', False),
        ('    connect(BOK, SIGNAL(clicked()), this, SLOT(Recount()));', False),
        # A lambda that promises not to throw still passes its stop on.
        ('    connect(CBView, &QComboBox::activated, this, [this]() noexcept { Recount(); });', True),
        ('    connect(CBView, &QComboBox::activated, this, [this]() mutable noexcept {', True),
        ('        Recount();', False),
        ('    });', False),
        # A virtual handler called through a pointer to its base runs an override that reads.
        ('    connect(CBOrder, &QComboBox::activated, this, [this] { List->Reorder(); });', True),
        ('    connect(CBOrder, &QComboBox::activated, this, [this] { List->Show(); });', False),
        ('}', False),
        ('', False),
        ('void TWaysWnd::Recount()', False),
        ('{', False),
        ('    Total = TakenAmount(GuardOf(*EAmount));', False),
        ('}', False),
        ('', False),
        ('void TWaysWnd::YearChange(int)', False),
        ('{', False),
        ('    Recount();', False),
        ('}', False),
        ('', False),
        ('void TWaysWnd::ShowKind()', False),
        ('{', False),
        ('    LKind->setText(u"Kwota"_s);', False),
        ('}', False),
    ],
    'ledger/books/WaysWnd.h': [
        ('class TWaysWnd final : public TBaseForm', False),
        ('{', False),
        ('    TListBaseWnd* List = nullptr;', False),
        ('    QPushButton* BOK = nullptr;', False),
        ('};', False),
        ('struct Recounter', False),
        ('{', False),
        ('    TWaysWnd* Wnd;', False),
        ('    void operator()() const { Wnd->Recount(); }', False),
        ('};', False),
        ('struct Shower', False),
        ('{', False),
        ('    TWaysWnd* Wnd;', False),
        ('    void operator()() const { Wnd->ShowKind(); }', False),
        ('};', False),
    ],
    # A call inside an expression is no definition: "on ? QString() : Read([&] {" defines no
    # function QString that reads, and a handler that makes an empty text reads nothing.
    'ledger/books/SumTexts.cpp': [
        ('QStringList TSumWnd::SumTexts(bool summed)', False),
        ('{', False),
        ('    return {summed ? QString() : Read([&] { return TakenText(GuardOf(*ESum)); })};', False),
        ('}', False),
        ('void TSumWnd::Wire()', False),
        ('{', False),
        ('    connect(CBView, &QComboBox::activated, this, [this] { Title = QString(); });', False),
        ('    connect(CBSum, &QComboBox::activated, this, [this] { SumTexts(true); });', True),
        ('}', False),
    ],
    # Outside the scope, and the tests: never read.
    'ledger/books/tests/PeriodWnd_test.cpp': [
        ('    connect(w.CBMonth, &QComboBox::activated, &w, [&w] { w.Recount(); });', False),
        ('    connect(w.UDYear, &QSpinBox::valueChanged, &w, &TPeriodWnd::Recount);', False),
    ],
}


class CheckStoppableConnect(LineCases, unittest.TestCase):
    CHECK = 'check_stoppable_connect.py'
    CASES = CASES
    CLEAN = {'ledger/books/EntryWnd.cpp': ('    connect(CBKind, &QComboBox::activated, this,\n'
                                           '            Stoppable(CBKind, [this] {\n'
                                           '                TakenText(GuardOf(*E));\n'
                                           '            }));\n')}


if __name__ == '__main__':
    main()

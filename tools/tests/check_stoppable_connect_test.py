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

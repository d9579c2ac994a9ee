// What a stopped change puts back: what the control showed as the change began, whichever of its
// handlers stopped it and however that handler is reached (in the change, by a queued call, by a
// timer); no handler after the one that stopped it takes the refused value.
#include "StoppableSlot.h"

#include "ActionStop.h"
#include "BaseForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A control, its change signal wired to two stoppable handlers, and the values it is set to.
struct ControlCase
{
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    std::function<void(QWidget&, std::function<void()>, std::function<void()>)> Connect;
    // Shows value i (0 or 1) of the control.
    std::function<void(QWidget&, int)> Set;
    std::function<int(const QWidget&)> Value;
};

const ControlCase kControls[] = {
    {"combo box",
     [] {
         auto combo = std::make_unique<QComboBox>();
         combo->addItems({u"Miesięcznie"_s, u"Kwartalnie"_s, u"Rocznie"_s});
         return combo;
     },
     [](QWidget& w, std::function<void()> first, std::function<void()> second) {
         auto& combo = static_cast<QComboBox&>(w);
         QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo,
                          Stoppable(&combo, first));
         QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo,
                          Stoppable(&combo, second));
     },
     [](QWidget& w, int i) { static_cast<QComboBox&>(w).setCurrentIndex(i); },
     [](const QWidget& w) { return static_cast<const QComboBox&>(w).currentIndex(); }},
    {"spin box",
     [] {
         auto spin = std::make_unique<QSpinBox>();
         spin->setRange(0, 1);
         return spin;
     },
     [](QWidget& w, std::function<void()> first, std::function<void()> second) {
         auto& spin = static_cast<QSpinBox&>(w);
         QObject::connect(&spin, &QSpinBox::valueChanged, &spin, Stoppable(&spin, first));
         QObject::connect(&spin, &QSpinBox::valueChanged, &spin, Stoppable(&spin, second));
     },
     [](QWidget& w, int i) { static_cast<QSpinBox&>(w).setValue(i); },
     [](const QWidget& w) { return static_cast<const QSpinBox&>(w).value(); }},
    {"check box", [] { return std::make_unique<QCheckBox>(u"Zwolniony"_s); },
     [](QWidget& w, std::function<void()> first, std::function<void()> second) {
         auto& check = static_cast<QCheckBox&>(w);
         QObject::connect(&check, &QCheckBox::toggled, &check, Stoppable(&check, first));
         QObject::connect(&check, &QCheckBox::toggled, &check, Stoppable(&check, second));
     },
     [](QWidget& w, int i) { static_cast<QCheckBox&>(w).setChecked(i == 1); },
     [](const QWidget& w) { return static_cast<const QCheckBox&>(w).isChecked() ? 1 : 0; }},
};

// Runs what a later event of the program does (a timer's, a click's), past the events before.
void Later(const std::function<void()>& change)
{
    QTimer::singleShot(0, qApp, change);
    QApplication::processEvents();
}

struct Handlers
{
    int FirstRan = 0;
    int SecondRan = 0;
    bool FirstStops = false;
    bool SecondStops = false;
};

TEST(StoppablePutBack, WhatTheControlShowedAsTheChangeBegan)
{
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QWidget> control = c.Make();
        Handlers h;
        c.Connect(
            *control,
            [&] {
                ++h.FirstRan;
                if (h.FirstStops)
                    throw TActionStop();
            },
            [&] {
                ++h.SecondRan;
                if (h.SecondStops)
                    throw TActionStop();
            });

        // The first handler refuses: the second never takes the refused value.
        h.FirstStops = true;
        Later([&] { c.Set(*control, 1); });
        EXPECT_EQ(c.Value(*control), 0);
        EXPECT_EQ(h.FirstRan, 1);
        EXPECT_EQ(h.SecondRan, 0);

        // The first takes the change and the second refuses it: the value before it is back.
        h.FirstStops = false;
        h.SecondStops = true;
        Later([&] { c.Set(*control, 1); });
        EXPECT_EQ(c.Value(*control), 0);
        EXPECT_EQ(h.SecondRan, 1);

        // Loaded with its signals blocked and kept as the window takes it, then changed and
        // refused: the loaded value is back.
        Later([&] {
            {
                const QSignalBlocker loading(*control);
                c.Set(*control, 1);
            }
            KeepShown(*control);
        });
        h.FirstStops = true;
        h.SecondStops = false;
        Later([&] { c.Set(*control, 0); });
        EXPECT_EQ(c.Value(*control), 1);
        EXPECT_EQ(h.SecondRan, 1);
    }
}

// A kept control of each kind, its change signal connected to slot, and the values it shows.
struct KeptKind
{
    const char* Name;
    // The control, or the window of options whose first is the kept one.
    std::function<std::unique_ptr<QWidget>()> Make;
    std::function<QObject&(QWidget&)> Kept;
    std::function<void(QWidget&, const QObject& context, const std::function<void()>& slot,
                       Qt::ConnectionType)>
        Connect;
    // Shows value i (0 or 1).
    std::function<void(QWidget&, int)> Set;
    std::function<int(QWidget&)> Value;
};

const QDate kDates[] = {QDate(2026, 3, 31), QDate(2026, 4, 30)};

QRadioButton& Option(QWidget& window, int i)
{
    return *window.findChildren<QRadioButton*>()[i];
}

// A window of three options, the first one on.
std::unique_ptr<QWidget> Options()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    for (const QString& text : {u"Ryczałt"_s, u"Skala"_s, u"Liniowy"_s})
        layout->addWidget(new QRadioButton(text, window.get()));
    Option(*window, 0).setChecked(true);
    return window;
}

const KeptKind kKinds[] = {
    {"combo box",
     [] {
         auto combo = std::make_unique<QComboBox>();
         combo->addItems({u"Miesięcznie"_s, u"Kwartalnie"_s});
         return combo;
     },
     [](QWidget& w) -> QObject& { return w; },
     [](QWidget& w, const QObject& context, const std::function<void()>& slot,
        Qt::ConnectionType type) {
         QObject::connect(static_cast<QComboBox*>(&w), &QComboBox::currentIndexChanged, &context,
                          slot, type);
     },
     [](QWidget& w, int i) { static_cast<QComboBox&>(w).setCurrentIndex(i); },
     [](QWidget& w) { return static_cast<QComboBox&>(w).currentIndex(); }},
    {"check box", [] { return std::make_unique<QCheckBox>(u"Zwolniony"_s); },
     [](QWidget& w) -> QObject& { return w; },
     [](QWidget& w, const QObject& context, const std::function<void()>& slot,
        Qt::ConnectionType type) {
         QObject::connect(static_cast<QCheckBox*>(&w), &QCheckBox::toggled, &context, slot, type);
     },
     [](QWidget& w, int i) { static_cast<QCheckBox&>(w).setChecked(i == 1); },
     [](QWidget& w) { return static_cast<QCheckBox&>(w).isChecked() ? 1 : 0; }},
    {"option", Options, [](QWidget& w) -> QObject& { return Option(w, 0); },
     [](QWidget& w, const QObject& context, const std::function<void()>& slot,
        Qt::ConnectionType type) {
         QObject::connect(&Option(w, 0), &QRadioButton::toggled, &context, slot, type);
     },
     [](QWidget& w, int i) { Option(w, i).setChecked(true); },
     [](QWidget& w) { return Option(w, 1).isChecked() ? 1 : 0; }},
    {"spin box",
     [] {
         auto spin = std::make_unique<QSpinBox>();
         spin->setRange(0, 10);
         return spin;
     },
     [](QWidget& w) -> QObject& { return w; },
     [](QWidget& w, const QObject& context, const std::function<void()>& slot,
        Qt::ConnectionType type) {
         QObject::connect(static_cast<QSpinBox*>(&w), &QSpinBox::valueChanged, &context, slot,
                          type);
     },
     [](QWidget& w, int i) { static_cast<QSpinBox&>(w).setValue(i * 7); },
     [](QWidget& w) { return static_cast<QSpinBox&>(w).value() / 7; }},
    {"list row",
     [] {
         auto list = std::make_unique<QListWidget>();
         list->addItems({u"Styczeń"_s, u"Luty"_s, u"Marzec"_s});
         list->setCurrentRow(0);
         return list;
     },
     [](QWidget& w) -> QObject& { return w; },
     [](QWidget& w, const QObject& context, const std::function<void()>& slot,
        Qt::ConnectionType type) {
         QObject::connect(static_cast<QListWidget*>(&w), &QListWidget::currentRowChanged, &context,
                          slot, type);
     },
     [](QWidget& w, int i) { static_cast<QListWidget&>(w).setCurrentRow(i * 2); },
     [](QWidget& w) { return static_cast<QListWidget&>(w).currentRow() / 2; }},
    {"date field", [] { return std::make_unique<QDateEdit>(kDates[0]); },
     [](QWidget& w) -> QObject& { return w; },
     [](QWidget& w, const QObject& context, const std::function<void()>& slot,
        Qt::ConnectionType type) {
         QObject::connect(static_cast<QDateEdit*>(&w), &QDateEdit::dateChanged, &context, slot,
                          type);
     },
     [](QWidget& w, int i) { static_cast<QDateEdit&>(w).setDate(kDates[i]); },
     [](QWidget& w) { return static_cast<QDateEdit&>(w).date() == kDates[1] ? 1 : 0; }},
    {"year box",
     [] {
         auto year = std::make_unique<QSpinBox>();
         year->setRange(2000, 2099);
         year->setValue(2025);
         return year;
     },
     [](QWidget& w) -> QObject& { return w; },
     [](QWidget& w, const QObject& context, const std::function<void()>& slot,
        Qt::ConnectionType type) {
         QObject::connect(static_cast<QSpinBox*>(&w), &QSpinBox::valueChanged, &context, slot,
                          type);
     },
     [](QWidget& w, int i) { static_cast<QSpinBox&>(w).setValue(2025 + i); },
     [](QWidget& w) { return static_cast<QSpinBox&>(w).value() - 2025; }},
};

// How the handler of a change is reached: in the change itself, by a queued call, or by a timer
// the change starts (a change that settles before it is handled).
enum class Way
{
    Direct,
    Queued,
    Timer
};

struct WayCase
{
    const char* Name;
    Way How;
};

const WayCase kWays[] = {{"direct", Way::Direct}, {"queued", Way::Queued}, {"timer", Way::Timer}};

// Runs what a later event does, then every event it leads to, until handled has grown.
void LaterUntilHandled(const std::function<void()>& change, const int& handled)
{
    const int before = handled;
    QTimer::singleShot(0, qApp, change);
    for (int round = 0; round < 100 && handled == before; ++round)
        QApplication::processEvents();
}

TEST(StoppablePutBack, HandlerReachedLaterPutsBackTheValueBeforeTheChange)
{
    for (const WayCase& way : kWays) {
        for (const KeptKind& kind : kKinds) {
            SCOPED_TRACE(std::string(way.Name) + ", " + kind.Name);
            // Outliving the window, whose signals may reach the handler as it goes.
            int handled = 0;
            bool stops = true;
            const std::unique_ptr<QWidget> window = kind.Make();
            QObject& kept = kind.Kept(*window);
            const auto slot = Stoppable(&kept, [&] {
                ++handled;
                if (stops)
                    throw TActionStop();
            });
            QTimer settling;
            settling.setSingleShot(true);
            settling.setInterval(0);
            QObject::connect(&settling, &QTimer::timeout, &kept, slot);
            if (way.How == Way::Timer)
                kind.Connect(
                    *window, settling, [&settling] { settling.start(); }, Qt::DirectConnection);
            else
                kind.Connect(*window, kept, slot,
                             way.How == Way::Queued ? Qt::QueuedConnection : Qt::DirectConnection);

            // Refused: the value before the change is back.
            LaterUntilHandled([&] { kind.Set(*window, 1); }, handled);
            EXPECT_EQ(handled, 1);
            EXPECT_EQ(kind.Value(*window), 0);

            // Taken, then the next change refused: what the taken one left is back.
            stops = false;
            LaterUntilHandled([&] { kind.Set(*window, 1); }, handled);
            EXPECT_EQ(kind.Value(*window), 1);
            stops = true;
            LaterUntilHandled([&] { kind.Set(*window, 0); }, handled);
            EXPECT_EQ(handled, 3);
            EXPECT_EQ(kind.Value(*window), 1);

            // Loaded quietly and kept as the window takes it, then refused: the load is back.
            {
                const QSignalBlocker loading(kept);
                kind.Set(*window, 0);
            }
            KeepShown(kept);
            LaterUntilHandled([&] { kind.Set(*window, 1); }, handled);
            EXPECT_EQ(handled, 4);
            EXPECT_EQ(kind.Value(*window), 0);
        }
    }
}

// A box loaded quietly by a window that keeps nothing after the load: what it shows as the user
// comes into it is what a refused change typed there puts back.
TEST(StoppablePutBack, WhatTheBoxShowedAsTheUserCameIntoIt)
{
    TBaseForm form;
    auto* year = new QSpinBox(&form);
    year->setRange(2000, 2099);
    year->setValue(2025);
    QObject::connect(year, &QSpinBox::valueChanged, year,
                     Stoppable(year, [] { throw TActionStop(); }));
    {
        const QSignalBlocker loading(year);
        year->setValue(2024);
    }
    QFocusEvent comingIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(year->findChild<QLineEdit*>(), &comingIn);
    // The year typed, as the box takes it.
    year->setValue(2026);
    EXPECT_EQ(year->value(), 2024);
}

// Options of one group show one value: a change that reached another option's handler is what a
// refused change of this one starts from.
TEST(StoppablePutBack, AnOptionPutsBackWhatItsGroupShowed)
{
    bool stops = false;
    const std::unique_ptr<QWidget> window = Options();
    for (int i : {0, 1}) {
        QRadioButton* option = &Option(*window, i);
        QObject::connect(option, &QRadioButton::toggled, option, Stoppable(option, [&stops] {
                             if (stops)
                                 throw TActionStop();
                         }));
    }
    Later([&] { Option(*window, 1).setChecked(true); });
    // Only the second option is told: the first one goes neither on nor off.
    Later([&] { Option(*window, 2).setChecked(true); });
    stops = true;
    Later([&] { Option(*window, 0).setChecked(true); });
    EXPECT_TRUE(Option(*window, 2).isChecked());
    EXPECT_FALSE(Option(*window, 0).isChecked());
}

} // namespace

// What a stopped change puts back: what the control showed as the change began, whichever of its
// handlers stopped it and however the control was loaded before; no handler after the one that
// stopped it takes the refused value.
#include "StoppableSlot.h"

#include "ActionStop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

        // Loaded with its signals blocked, then changed and refused: the loaded value is back.
        Later([&] {
            const QSignalBlocker loading(*control);
            c.Set(*control, 1);
        });
        h.FirstStops = true;
        h.SecondStops = false;
        Later([&] { c.Set(*control, 0); });
        EXPECT_EQ(c.Value(*control), 1);
        EXPECT_EQ(h.SecondRan, 1);
    }
}

} // namespace

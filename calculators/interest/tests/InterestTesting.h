#pragma once

#include "CalcTesting.h"
#include "InterestCalcWnd.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

class QTreeWidget;

// An interest window's test: the window on its environment, the rates of its kinds put back to
// the defaults first, and the steps a user takes.
class InterestWindowDriver
{
public:
    InterestWindowDriver(TestCalcEnvironment& env, InterestCalcWnd& window,
                         std::initializer_list<std::uint8_t> kinds);

    template <typename T> T* Get(const QString& name) const { return FWindow.findChild<T*>(name); }
    // Picks the first or last day in the date picker as a user confirms it.
    void PickFirstDay(const QDate& day);
    void PickLastDay(const QDate& day);
    // Types over the amount, or over a field, as the user does.
    void SetAmount(const QString& text);
    void TypeInto(const QString& field, const QString& text);
    void Calc();
    bool Printable() const;
    QString Total() const;
    // Each row of the result list, its columns joined by " | ", grouping blanks as spaces.
    QStringList Rows() const;
    // The last printout rendered to a PDF and read back.
    QString PrintedText(const QString& pdfName) const;
    QString Printout() const;

private:
    void Pick(const char16_t* button, const QDate& day);

    TestCalcEnvironment& FEnv;
    InterestCalcWnd& FWindow;
};

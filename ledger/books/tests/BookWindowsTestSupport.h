/*
 * Gives a test a complete set of book windows from just the UI, printing and signature services.
 * One class builds the calendar, numbering, receipt, health, ZUS and equipment windows; the other
 * inherits it privately and passes five of them to BookWindows through Peers(). The rest serve
 * only as dependencies of those five.
 */
#pragma once

#include "BookWindows.h"

#include "Book.h"
#include "CalendarWnd.h"
#include "CompanyFiles.h"
#include "DocumentNumbering.h"
#include "EquipmentRecordItemForm.h"
#include "HealthContributionForm.h"
#include "HealthPrevPeriodForm.h"
#include "ReceiptWnd.h"
#include "YearlyHealthContributionForm.h"
#include "ZUSForm.h"

#include <memory>

// The windows the program lends the book windows, made for one test.
class OwnBookWindowPeers
{
public:
    OwnBookWindowPeers(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature)
        : FInternalReceiptWnd(ui, printing, signature, FCalendar, FNumbering),
          FCostUpdateReceiptWnd(ui, printing, signature, FCalendar, FNumbering),
          FHealthPrevPeriodWnd(ui,
                               [] {
                                   // Each call loads a new list and hands its ownership to the
                                   // caller.
                                   auto books = std::make_unique<Lgdataspace::TBooksList>();
                                   books->Retrieve(0);
                                   return books;
                               }),
          FHealthWnd(ui, FHealthPrevPeriodWnd), FYearlyHealthWnd(ui),
          FZUSWnd(ui, FHealthWnd, FYearlyHealthWnd), FEquipmentItemWnd(ui, FCalendar)
    {}

    BookWindowPeers Peers()
    {
        return {FCalendar, FZUSWnd, FInternalReceiptWnd, FCostUpdateReceiptWnd, FEquipmentItemWnd};
    }

private:
    // Members are built in this order, whatever the initialiser list says: the calendar and
    // numbering must precede the receipts, and the health windows FZUSWnd.
    TCalendarWnd FCalendar;
    LedgerDocumentNumbering FNumbering;
    TInternalReceiptWnd FInternalReceiptWnd;
    TCostUpdateReceiptWnd FCostUpdateReceiptWnd;
    THealthPrevPeriodWnd FHealthPrevPeriodWnd;
    THealthContributionWnd FHealthWnd;
    TYearlyHealthContributionWnd FYearlyHealthWnd;
    TZUSWnd FZUSWnd;
    TEquipmentRecordItemWnd FEquipmentItemWnd;
};

// The book windows over windows of their own, as a test makes them; the lent windows go last.
class TestBookWindows : private OwnBookWindowPeers, public BookWindows
{
public:
    // Peers() may be called here because its base is listed first, so it is fully built before
    // BookWindows and destroyed after it.
    TestBookWindows(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature)
        : OwnBookWindowPeers(ui, printing, signature), BookWindows(ui, printing, signature, Peers())
    {}
};

// What the program's start-up sets up before its windows exist.
#include "StartUp.h"

#include "DataObject.h"
#include "FvDataObjectFactory.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "RegularInvoice.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

TEST(StartUp, RegistersBothDataModelsWithTheLedgersAsTheDefault)
{
    ResetDataObjectFactoriesForTest();
    RegisterProgramFactories();
    TDataObjectFactory* ledger = Lgdataspace::LgDataObjectFactory();
    EXPECT_EQ(DefaultDataObjectFactory(), ledger);
    // The invoicing model is registered already: an import of invoicing documents switches to it.
    EXPECT_FALSE(RegisterDataObjectFactory(FvDataObjectFactory()));
    ASSERT_TRUE(SetDefaultDataObjectFactory(FvDataObjectFactory()));
    EXPECT_NE(dynamic_cast<TRegularInvoice*>(CreateDataObject(28).get()), nullptr);
    EXPECT_TRUE(SetDefaultDataObjectFactory(ledger));
    EXPECT_EQ(dynamic_cast<TRegularInvoice*>(CreateDataObject(28).get()), nullptr);
}

// An error of no text of ours that ends the start is still told: never an empty message box.
TEST(StartUp, AnUnexpectedErrorEndingTheStartIsToldInWords)
{
    const std::bad_alloc noMemory;
    EXPECT_TRUE(UnexpectedStartFailureText(noMemory).contains(u"zabrakło pamięci"_s));
    const std::runtime_error other("basic_string::_M_create");
    const QString told = UnexpectedStartFailureText(other);
    EXPECT_TRUE(told.contains(u"nieoczekiwanego błędu (basic_string::_M_create)"_s))
        << told.toStdString();
    const std::runtime_error bare("");
    EXPECT_TRUE(UnexpectedStartFailureText(bare).startsWith(u"Program nie może kontynuować"_s));
    EXPECT_FALSE(UnexpectedStartFailureText(bare).contains(u"()"_s));
}

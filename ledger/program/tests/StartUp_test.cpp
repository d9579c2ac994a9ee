// What the program's start-up sets up before its windows exist.
#include "StartUp.h"

#include "DataObject.h"
#include "FvDataObjectFactory.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "RegularInvoice.h"

#include <gtest/gtest.h>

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

#pragma once

#include "StorageTestSupport.h"

#include "BasicDocument.h"
#include "CostUpdateReceipt.h"

#include <QString>

#include <cstdint>

// A receipt of the family stored straight into the test's store; returns its id.
std::uint32_t StoreInternal(LedgerDatabase& db, std::uint32_t type, const QString& number,
                            double issued, std::uint32_t bookItem = 0,
                            std::uint32_t bookedClass = 0);
std::uint32_t StoreCostUpdate(LedgerDatabase& db, std::uint32_t type, const QString& number,
                              double issued, std::uint32_t bookItem = 0,
                              std::uint32_t bookedClass = 0);

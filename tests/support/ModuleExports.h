#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <span>

// Checks that the shared module at path exports exactly the names given (nm -D --defined-only),
// naming what is missing and what else it exports.
testing::AssertionResult ExportsExactly(const QString& path, std::span<const char* const> names);

#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Compares actual output with a golden file. On a mismatch the actual bytes are written next to
// the golden file as <name>.FAILED.<ext> for review; with LG_UPDATE_GOLDEN=1 in the environment
// the golden file is (re)written instead and the check passes.
testing::AssertionResult MatchesGolden(const QString& goldenPath, const QByteArray& actual);

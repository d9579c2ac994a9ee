#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One generated case of tests/reference/decimal_amounts.py: its inputs and the figures that
// Python's decimal arithmetic gives for them, as decimal texts.
struct DecimalReferenceCase
{
    QStringList Inputs;
    QStringList Expected;
};

// Runs the reference script for an operation; fails the calling test (and returns nothing) when
// the script cannot run.
std::vector<DecimalReferenceCase> DecimalReferenceCases(const QString& operation, int count,
                                                        int seed);

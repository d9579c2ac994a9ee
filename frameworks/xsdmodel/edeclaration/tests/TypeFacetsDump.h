#pragma once

#include <QByteArray>

#include <memory>

class TXsdValueFactory;

// Every facet and enumeration item of the types a schema factory makes for the ids first to last,
// one line per id ("-" for an id it does not make, and for a bound its range mode leaves out):
// what a rework of a type table or of the type engine must keep, held against a golden file.
QByteArray TypeFacetsDump(std::unique_ptr<TXsdValueFactory> factory, int first, int last);

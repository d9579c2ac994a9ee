#pragma once

// The book tests' language (see BookTestSupport.h), the test printing environment and
// shapemath.so, which normalises the table widths of printouts and exports; once per process.
void UseBookPrintingTestEnvironment();

/*
 * Prepares a test process for printing: the language first, then the printing environment, then
 * shapemath.so unless already bound.
 */
#include "BookPrintingTestSupport.h"

#include "BookTestSupport.h"
#include "PrintingTestEnvironment.h"

#include "LibraryUnits.h"

void UseBookPrintingTestEnvironment()
{
    UseBookTestLanguage();
    SetUpPrintingEnvironment();
    if (!Shapemathlib().IsBound())
        InitShapemathLib(QStringLiteral(LG_BINARY_DIR "/shapemath.so"));
}

#pragma once

// The XSD-typed document model: bindings with their error policy, nodes, typed values and
// their factories. Generated schema classes include this header.
#include "MultipliedXsdElement.h"
#include "XsdAtom.h"
#include "XsdCalendarValues.h"
#include "XsdDocument.h"
#include "XsdElement.h"
#include "XsdErrors.h"
#include "XsdFacets.h"
#include "XsdLines.h"
#include "XsdLists.h"
#include "XsdNumericValues.h"
#include "XsdStructure.h"
#include "XsdTextValues.h"
#include "XsdValue.h"
#include "XsdValueFactory.h"

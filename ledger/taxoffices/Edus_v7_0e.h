#pragma once

#include "TaxOffices.h"

// The tax-office code list of version 7.0E.
namespace eDUs_v7_0E {

using TeDKodUS = TaxOfficeCode<TaxOfficeList::V7>;

class TeDUsValueFactory : public TaxOfficeFactory<TaxOfficeList::V7>
{
};

} // namespace eDUs_v7_0E

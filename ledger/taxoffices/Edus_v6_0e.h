#pragma once

#include "TaxOffices.h"

// The tax-office code list of version 6.0E.
namespace eDUs_v6_0E {

using TeDKodUS = TaxOfficeCode<TaxOfficeList::V6>;

class TeDUsValueFactory : public TaxOfficeFactory<TaxOfficeList::V6>
{
};

} // namespace eDUs_v6_0E

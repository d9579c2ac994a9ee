#pragma once

#include "TaxOffices.h"

// The tax-office code list of version 4.0E.
namespace eDUs_v4_0E {

using TeDKodUS = TaxOfficeCode<TaxOfficeList::V4>;

class TeDUsValueFactory : public TaxOfficeFactory<TaxOfficeList::V4>
{
};

} // namespace eDUs_v4_0E

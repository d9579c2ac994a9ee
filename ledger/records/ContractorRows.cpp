/*
 * Tests a commit's change notice by directory item, by replaced class and by single object; one
 * hit is enough.
 */
#include "ContractorRows.h"

#include "ChangeNotices.h"
#include "LedgerClassIds.h"

#include <algorithm>

bool ChangesContractorRows(const TChangeNotice& notice)
{
    using namespace Lgdataspace;
    if (notice.Concerns(kCustomersDirItemClass) ||
        std::ranges::find(notice.ReplacedClasses, int(kCustomerClass)) !=
            notice.ReplacedClasses.end())
        return true;
    // A lone inserted customer gives false.
    return std::ranges::any_of(notice.Objects, [](const TChangedObject& o) {
        return o.ClassId == kCustomerClass && o.Kind != TChangeKind::Inserted;
    });
}

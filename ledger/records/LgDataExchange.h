#pragma once

namespace Dataexchange {
class TCsvExchangeUtility;
}

namespace Lgdataexchange {

// The ledger's CSV exchange configuration: contractors only. Created on the first call and kept
// for the run; callers never free it. GUI thread only.
Dataexchange::TCsvExchangeUtility& LgCsvExchangeUtility();

} // namespace Lgdataexchange

#pragma once

struct TChangeNotice;

// Whether a commit touches the rows of the contractors lists: the directory's entries came or
// went, or a contractor changed or went. A contractor inserted outside the directory (the copy
// an entry or a receipt keeps) is no row of theirs.
bool ChangesContractorRows(const TChangeNotice& notice);

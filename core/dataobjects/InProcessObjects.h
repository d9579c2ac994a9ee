#pragma once

#include <cstdint>

class TBasicDataObject;
struct DictSaveOptions;
struct DuplicateCheckOptions;
struct TSelectQueryData;

// The request handler that owns the data in the same process, as the data objects, lists and
// queries of the main program and of the invoicing library reach it. Every operation reports a
// failure as EDatabaseError with the handler's text for the error code.
class InProcessDataHandler
{
public:
    virtual ~InProcessDataHandler() = default;

    // Loads the object's property values by its type and id.
    virtual void RetrieveObject(TBasicDataObject& object) = 0;
    // Stores a new object (which receives its id) and returns that id, or the id of the
    // duplicate that the check found (nothing stored then).
    virtual std::uint32_t InsertObject(TBasicDataObject& object,
                                       const DuplicateCheckOptions* duplicates,
                                       const DictSaveOptions* dictSave) = 0;
    virtual void UpdateObject(TBasicDataObject& object,
                              const DuplicateCheckOptions* duplicates) = 0;
    // Removes a stored object; nothing when there is none.
    virtual void DeleteObject(int classId, std::uint32_t id) = 0;
    // Fills the record's four out lists with the result of its query.
    virtual void RunSelectQuery(TSelectQueryData& data) = 0;
};

// Chooses the data path of this deliverable's copy of the core, once, at start-up. With a
// handler installed (lg, billvault) objects with typed properties are read and written by calling
// it directly, sub-objects one by one (plain ones before their owner, lists after it), lists work
// item by item and select queries are handed to it in process; everything else still goes as a
// request through the database client. Without one (stockvault) every operation is a request.
// The handler is not owned and must outlive its use; null uninstalls.
void SetInProcessHandler(InProcessDataHandler* handler);
// Null when this copy of the core sends requests only.
InProcessDataHandler* InstalledInProcessHandler();

#pragma once

#include "DataObject.h"
#include "SelectQuery.h"

#include <cstdint>

class TDBServerCore;

// The main program's build of the data-object core: objects with typed properties are read and
// written by calling the program's own request handler directly, sub-objects one by one (plain
// ones before their owner, lists after it), and select queries are handed to it in process.

// The handler of this program (not owned; it must outlive its use). Null uninstalls.
void SetInProcessHandler(TDBServerCore* handler);
// Throws EConnectError when none is installed.
TDBServerCore& InProcessHandler();

namespace InProcess {

// Runs the query in process and refills its result; the stream form is not produced.
void ExecuteQuery(TSelectQuery& query);
void Retrieve(TBasicDataObject& object, std::uint32_t mode = 0);
// Stores the tree and returns the object's id. A failure removes whatever this call had stored
// already, sets the ids it gave back to 0, and passes the error on.
std::uint32_t Insert(TBasicDataObject& object, const TDuplicateCheckOptions* duplicates = nullptr,
                     const TDictSaveOptions* dictSave = nullptr);
void Update(TBasicDataObject& object, bool dismiss = false,
            const TDuplicateCheckOptions* duplicates = nullptr);
void Discard(TBasicDataObject& object);

} // namespace InProcess

// A data class of this build: Base (TBasicDataObject, a list class or a model class) with the
// request operations served in process.
template <class Base> class TInProcess : public Base
{
public:
    using Base::Base;
    void Retrieve(std::uint32_t mode = 0) override { InProcess::Retrieve(*this, mode); }
    std::uint32_t Insert(const TDuplicateCheckOptions* duplicates = nullptr,
                         const TDictSaveOptions* dictSave = nullptr) override
    {
        return InProcess::Insert(*this, duplicates, dictSave);
    }
    void Update(bool dismiss = false, const TDuplicateCheckOptions* duplicates = nullptr) override
    {
        InProcess::Update(*this, dismiss, duplicates);
    }
    void Discard() override { InProcess::Discard(*this); }
};

class TInProcessSelectQuery : public TSelectQuery
{
public:
    void DoExecute(TStream*) override { InProcess::ExecuteQuery(*this); }
};

#pragma once

#include <memory>
#include <vector>

class TXsdAtom;
class TXsdValue;

// Makes typed values by type id. The base answers the built-in ids 1 to 10; a schema's factory
// derives from it, answers its own ids in CreateOwnValue and none else. A binding chains the
// factories of the schemas it uses behind a plain root; CreateValue asks this factory first,
// then the chain depth-first in the order the factories were added.
class TXsdValueFactory
{
public:
    TXsdValueFactory();
    virtual ~TXsdValueFactory();
    TXsdValueFactory(const TXsdValueFactory&) = delete;
    TXsdValueFactory& operator=(const TXsdValueFactory&) = delete;

    // The new value belongs to the caller; null when no factory of the chain knows the id.
    std::unique_ptr<TXsdValue> CreateValue(int typeId, TXsdAtom* owner) const;
    // Takes the factory into the chain. False when it is this factory or already chained; the
    // factory then stays with whoever owned it before (the pointer is released, not deleted).
    bool AddFactory(std::unique_ptr<TXsdValueFactory> factory);

protected:
    virtual std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const;

private:
    std::vector<std::unique_ptr<TXsdValueFactory>> FChain;
};

#pragma once

#include "MultiVar.h"

#include <QString>

#include <functional>
#include <memory>

class TXsdAtom;
class TXsdAttribute;
class TXsdDocument;
class TXsdElement;
class TXsdValue;
class TXsdValueFactory;

// A handler clears raise to tolerate a report: the operation then goes on as if the check had
// passed. It may be asked several times for one text (each failing check reports on its own).
using TXsdInvalidValueHandler =
    std::function<void(TXsdValue* value, const QString& text, bool& raise)>;
using TXsdNoRequiredAttributeHandler = std::function<void(TXsdAttribute* attribute, bool& raise)>;
using TXsdNoRequiredElementHandler = std::function<void(TXsdElement* missing, bool& raise)>;
// repeated: the repeated element; occurrence: the 0-based number of the surplus occurrence.
using TXsdTooManyOccurrencesHandler =
    std::function<void(TXsdElement* repeated, int occurrence, bool& raise)>;
// Asked before a change whatever IgnoreErrors says; clearing allow refuses the change.
using TXsdBeforeSetTextHandler = std::function<void(TXsdValue* value, QString& text, bool& allow)>;
using TXsdBeforeSetValueHandler =
    std::function<void(TXsdValue* value, TMultiVar& newValue, bool& allow)>;

// One schema binding: owns one document and the value factory its nodes create their values
// from, and carries the error policy of that document. Derived bindings supply the factory chain
// and the root; Initialize builds both, the factory first, since every node asks it for its value.
class TXsdStructure
{
public:
    TXsdStructure();
    virtual ~TXsdStructure();
    TXsdStructure(const TXsdStructure&) = delete;
    TXsdStructure& operator=(const TXsdStructure&) = delete;

    virtual void Initialize();

    TXsdDocument* Document() const { return FDocument.get(); }
    TXsdValueFactory* ValueFactory() const { return FValueFactory.get(); }

    bool IgnoreErrors = false;
    TXsdInvalidValueHandler OnInvalidValue;
    TXsdNoRequiredAttributeHandler OnNoRequiredAttribute;
    TXsdNoRequiredElementHandler OnNoRequiredElement;
    TXsdTooManyOccurrencesHandler OnTooManyOccurrences;
    TXsdBeforeSetTextHandler OnBeforeSetText;
    TXsdBeforeSetValueHandler OnBeforeSetValue;

    // The policy: false when IgnoreErrors is set or the handler cleared raise; true when the
    // caller must raise. binding may be null (then every report raises).
    template <typename Handler, typename... Args>
    static bool MustRaise(const TXsdStructure* binding, Handler TXsdStructure::*handler,
                          Args&&... args)
    {
        if (!binding)
            return true;
        if (binding->IgnoreErrors)
            return false;
        const Handler& h = binding->*handler;
        if (!h)
            return true;
        bool raise = true;
        h(std::forward<Args>(args)..., raise);
        return raise;
    }

protected:
    virtual std::unique_ptr<TXsdValueFactory> CreateValueFactory() = 0;
    virtual std::unique_ptr<TXsdDocument> CreateDocument() = 0;

private:
    // Declared in this order so that the document goes first: its values do not outlive the
    // factory that made them.
    std::unique_ptr<TXsdValueFactory> FValueFactory;
    std::unique_ptr<TXsdDocument> FDocument;
};

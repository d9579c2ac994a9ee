#pragma once

#include "MultiVar.h"
#include "XsdFacets.h"

#include <QString>

#include <cstdint>
#include <memory>

class TXsdAtom;
class TXsdStructure;

// A typed simple value: the text of an element or an attribute. It holds its value and the
// facets of its schema type and checks whatever is set into it; every failed check is reported
// through the error policy of the owner's binding (TXsdStructure), which may silence it, let a
// handler tolerate it or raise EXsdInvalidValueFormat / EXsdValueOutOfRange. A tolerated report
// lets the operation go on as if the check had passed. Each type supplies ParseText (XML text to
// value), FormatValue (value to XML text) and CheckValue (check and store a value).
class TXsdValue
{
public:
    // owner: the element or attribute that holds the value; it must belong to a binding.
    explicit TXsdValue(TXsdAtom* owner);
    virtual ~TXsdValue();
    TXsdValue(const TXsdValue&) = delete;
    TXsdValue& operator=(const TXsdValue&) = delete;

    TXsdAtom* Owner() const { return FOwner; }
    TXsdStructure* Binding() const;

    // False, with nothing changed or reported, when ReadOnly is set or OnBeforeSetText /
    // OnBeforeSetValue refuses. Throws the model's exceptions for reports that are raised; the
    // value then keeps what it held.
    bool SetText(const QString& text);
    QString GetText() const;
    bool SetValue(const TMultiVar& value);
    TMultiVar GetValue() const;
    bool AssignValue(const TMultiVar& value);
    bool ReadOnly = false;

    const XsdFacets& Facets() const { return *FFacets; }
    // The facets for changing; copied first when they are shared with other values.
    XsdFacets& EditFacets();
    void ShareFacets(std::shared_ptr<const XsdFacets> facets);

    // Enumeration items: the list is searched from the first item, and only the first matching
    // item is affected. Items shared with other values are copied before the first change.
    void ShareEnumeratedItems(std::shared_ptr<const XsdEnumeration> items);
    void AddEnumeratedItem(const TMultiVar& value, const QString& description,
                           const QString& shortDescription);
    bool DeleteEnumeratedItem(const TMultiVar& value);
    bool HasEnumeratedValue(const TMultiVar& value) const;
    QString GetEnumeratedItemDescription(const TMultiVar& value) const;
    QString GetEnumeratedItemShortDescription(const TMultiVar& value) const;
    bool SetEnumeratedItemShortDescription(const TMultiVar& value, const QString& text);
    bool SetEnumeratedItemDescription(const TMultiVar& value, const QString& text);
    std::size_t GetEnumeratedItemCount() const;
    // index below GetEnumeratedItemCount.
    const TXsdEnumeratedItem& GetEnumeratedItem(std::size_t index) const;

    // The XML text of a value of this type (an enumeration item's, for a list that offers them).
    QString FormatValueText(const TMultiVar& value) const { return FormatValue(value); }

    // The reports, under the binding's policy; they return when the report is tolerated.
    void RaiseInvalidValueFormat(const QString& text);
    void RaiseValueOutOfRange(const QString& text);

protected:
    virtual void ParseText(const QString& text) = 0;
    virtual QString FormatValue(const TMultiVar& value) const = 0;
    virtual void CheckValue(TMultiVar value) = 0;

    // Reports a text shorter than MinLength; cuts one longer than MaxLength (AutoCorrect) or
    // reports it. A cut never leaves the first half of a surrogate pair at the end.
    void CheckLength(QString& text);
    void CheckPattern(const QString& text);
    void CheckEnumeration(const TMultiVar& value);
    bool AskBeforeSetText(QString& text);
    bool AskBeforeSetValue(TMultiVar& value);
    // Keeps value as what the value holds, once the type's checks have passed it.
    void Store(const TMultiVar& value);

private:
    XsdEnumeration& EditEnumeration();
    void ReleasePayload();

    // What the value holds, kept small since a document holds many values: the kind of
    // TMultiVar and its field of that kind only. An extended number that a double cannot hold
    // exactly is kept aside.
    union Payload {
        std::int64_t Int;
        std::uint64_t UInt;
        double Real;
        bool Flag;
        long double* Wide;
    };
    std::uint8_t FKind = 0;
    bool FWide = false; // kind 3 kept aside
    Payload FPayload{};
    QString FText; // kind 4
    TXsdAtom* FOwner;
    std::shared_ptr<const XsdFacets> FFacets;
    std::shared_ptr<const XsdEnumeration> FItems;
};

#pragma once

#include "KsefFaClasses.h"
#include "KsefFaTypes.h"

#include <QString>

#include <string_view>

// The FA(3) e-invoice schema (form code "FA (3)", schema version "1-0E").
namespace KsefFa_v3_0 {

// The namespace of the published FA(3) schema, written on the root without a prefix.
inline constexpr char kKsefFaNamespace[] = "http://crd.gov.pl/wzor/2025/06/25/13775/";

// One FA(3) e-invoice: its value-factory chain (built-in types, the e-declaration types of
// version 10-0E, the FA(3) types) and its document, the whole tree of "Faktura".
class TKsefFa : public TXsdStructure
{
public:
    // The root; null before Initialize.
    virtual TKsefFa_Faktura* GetFaktura() const;

    // Reads an e-invoice: UTF-8 only (the one encoding FA(3) allows, whatever a declaration
    // names), each element by the namespace its prefix binds, whatever the prefix, and nothing
    // of another namespace. Empty when the document was read; else why it was not (a Polish
    // sentence without its full stop), with the binding as it was.
    QString ReadInvoice(std::string_view text);

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override;
    std::unique_ptr<TXsdDocument> CreateDocument() override;
};

} // namespace KsefFa_v3_0

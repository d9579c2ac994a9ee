// The XSD document reader on arbitrary bytes, into a tree with every kind of node and value and
// handlers that tolerate every report: it may refuse the text, never crash; and whatever it
// read is written as UTF-8 XML that the reader takes again.
#include "Xsd.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class Items : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;
    TXsdElement* CreateItem() override
    {
        // Each item takes the list as its parent and the list's own name. Children join the tree
        // through the parent given to their constructor, so the returned pointer is needed only
        // where a flag is set.
        auto* item = new TXsdElement(this, Name(), 0);
        new TXsdElement(item, QStringLiteral("Lp"), 7);
        (new TXsdElement(item, QStringLiteral("Kwota"), 3))->Required = 0;
        item->AddAttribute(QStringLiteral("typ"), 8)->Required = true;
        return item;
    }
};

class Binding : public TXsdStructure
{
public:
    Binding()
    {
        // Called here and not left to a base constructor: virtual calls reach the overrides below
        // only once the base part is built.
        Initialize();
        // The flag comes by reference, so clearing it is the handler's answer, and reading can go
        // on past the report into the rest of the tree.
        OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
        OnNoRequiredElement = [](TXsdElement*, bool& raise) { raise = false; };
        OnNoRequiredAttribute = [](TXsdAttribute*, bool& raise) { raise = false; };
        OnTooManyOccurrences = [](TXsdElement*, int, bool& raise) { raise = false; };
    }

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        return std::make_unique<TXsdValueFactory>();
    }
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        auto doc = std::make_unique<TXsdDocument>(QStringLiteral("Dokument"), this);
        auto* header = new TXsdElement(doc.get(), QStringLiteral("Naglowek"), 0);
        // One child for each type number, T1 with type 1 up to T10 with type 10.
        for (int typeId = 1; typeId <= 10; ++typeId)
            new TXsdElement(header, QStringLiteral("T%1").arg(typeId), typeId);
        header->AddAttribute(QStringLiteral("wersja"), 2)->Required = true;
        auto* choice = new TXsdElement(doc.get(), QStringLiteral("Wybor"), 0);
        auto* plain = new TXsdElement(choice, QStringLiteral("A"), 1);
        auto* pair = new TXsdSequence(choice, QStringLiteral("Para"));
        new TXsdElement(pair, QStringLiteral("B"), 5);
        (new TXsdElement(pair, QStringLiteral("C"), 9))->Required = 0;
        // The alternatives are the single element A, or the sequence of B and an optional C; both
        // must exist before their pointers are passed.
        choice->AddChoice({plain, pair});
        new Items(doc.get(), QStringLiteral("Pozycja"));
        auto* values = new TXsdValuesList(doc.get(), QStringLiteral("Kod"), 1);
        values->Transparent = false;
        new TXsdValuesList(doc.get(), QStringLiteral("Data"), 4);
        new TMultipliedXsdElement<TXsdElement, 1, 3>(doc.get(), QStringLiteral("Termin"), 4);
        return doc;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Binding binding;
    if (!binding.Document()->LoadFromText(
            std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    XsdLines lines;
    binding.Document()->SaveToStrings(lines);
    const QByteArray text = lines.Text();
    // A new tree, so nothing kept from the first load can help the second one succeed. The check
    // is that the written text is accepted, not that the two trees are equal.
    Binding again;
    if (!again.Document()->LoadFromText(
            std::string_view(text.constData(), std::size_t(text.size()))))
        std::abort();
    return 0;
}

// Prints the tree a new FA(3) binding builds as its XML shows it: every element with a tag, its
// attributes, and the child elements that stand in it (groups flattened) with type id, least and
// most occurrences (-1 for no limit) and whether they are alternatives of a choice. The schema
// check compares this outline with the official XSD.
#include "KsefFa.h"
#include "XML.h"

#include <QString>

#include <cstdio>
#include <string>

using namespace KsefFa_v3_0;

namespace {

constexpr int kUnbounded = -1;
constexpr int kProbe = 100001; // more occurrences than any limit of the schema

void Print(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

// The most occurrences a repeated element reads: it reports the first one beyond its limit.
int MaximumOf(TXsdElement& repeated)
{
    int limit = kUnbounded;
    TXsdStructure* binding = repeated.Structure();
    binding->OnTooManyOccurrences = [&](TXsdElement*, int occurrence, bool& raise) {
        limit = occurrence;
        raise = false;
    };
    XMLElement holder("r");
    const std::string name = repeated.Name().toStdString();
    for (int i = 0; i < kProbe; ++i)
        holder.AddElement(name);
    repeated.LoadFromXml(holder);
    binding->OnTooManyOccurrences = nullptr;
    static_cast<void>(repeated.GetChildCount());
    return limit;
}

struct Child
{
    TXsdElement* Node;
    std::string Name;
    int TypeId;
    int Min;
    int Max;
    bool Alternative;
};

void Flatten(const TXsdElement& owner, bool optional, bool alternative, std::vector<Child>& out)
{
    for (std::size_t i = 0; i < owner.GetChildCount(); ++i) {
        auto* child = dynamic_cast<TXsdElement*>(owner.GetChild(i));
        if (!child)
            continue;
        const bool alt = alternative || owner.IsAlternative(child);
        const bool opt = optional || alt || child->Required == 0;
        switch (child->GetKind()) {
        case 5:
            Flatten(*child, opt, alt, out);
            break;
        case 3: {
            auto* list = static_cast<TXsdElementsList*>(child);
            out.push_back({list->Add(), child->Name().toStdString(), 0, 0, kUnbounded, alt});
            break;
        }
        case 4: {
            auto* list = static_cast<TXsdValuesList*>(child);
            out.push_back(
                {nullptr, child->Name().toStdString(), list->ValueTypeId(), 0, kUnbounded, alt});
            break;
        }
        case 6: {
            const int least = int(child->GetChildCount());
            const int most = MaximumOf(*child);
            auto* item =
                child->GetChildCount() ? dynamic_cast<TXsdElement*>(child->GetChild(0)) : nullptr;
            out.push_back({item, child->Name().toStdString(), 0, opt ? 0 : least, most, alt});
            break;
        }
        default:
            out.push_back({child->GetElementCount() || child->GetAttributeCount() ? child : nullptr,
                           child->Name().toStdString(), child->TypeId(), opt ? 0 : 1, 1, alt});
            break;
        }
    }
}

void Outline(TXsdElement& element, const std::string& path)
{
    Print("E " + path);
    for (std::size_t i = 0; i < element.GetAttributeCount(); ++i) {
        TXsdAttribute* attribute = element.GetAttribute(i);
        Print("A " + attribute->Name().toStdString() + " " + (attribute->Required ? "1" : "0"));
    }
    std::vector<Child> children;
    Flatten(element, false, false, children);
    for (const Child& c : children)
        Print("C " + c.Name + " " + std::to_string(c.TypeId) + " " + std::to_string(c.Min) + " " +
              std::to_string(c.Max) + " " + (c.Alternative ? "1" : "0"));
    for (const Child& c : children)
        if (c.Node)
            Outline(*c.Node, path + "/" + c.Name);
}

} // namespace

int main()
{
    TKsefFa binding;
    binding.Initialize();
    binding.OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
    binding.OnNoRequiredElement = [](TXsdElement*, bool& raise) { raise = false; };
    binding.OnNoRequiredAttribute = [](TXsdAttribute*, bool& raise) { raise = false; };
    Outline(*binding.GetFaktura(), "Faktura");
    return 0;
}

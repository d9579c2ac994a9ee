#pragma once

#include "Xsd.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Type ids beyond the built-in ones that the test factory answers.
inline constexpr int kNormalizedStringId = 11;

// Answers kNormalizedStringId besides the built-in ids.
class TestValueFactory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        if (typeId == kNormalizedStringId)
            return std::make_unique<TXsdNormalizedString>(owner);
        return TXsdValueFactory::CreateOwnValue(typeId, owner);
    }
};

// A binding whose document is a bare root; tests build the tree under it. Reports() records
// every report once CollectReports() has made the handlers tolerate them.
class TestBinding : public TXsdStructure
{
public:
    explicit TestBinding(QString rootName = QStringLiteral("Root")) : FRootName(std::move(rootName))
    {
        Initialize();
    }
    TXsdDocument& Root() const { return *Document(); }

    void CollectReports()
    {
        OnInvalidValue = [this](TXsdValue* value, const QString& text, bool& raise) {
            FReports << QStringLiteral("value %1: %2").arg(value->Owner()->GetPath(), text);
            raise = false;
        };
        OnNoRequiredElement = [this](TXsdElement* missing, bool& raise) {
            FReports << QStringLiteral("element %1").arg(missing->GetPath());
            raise = false;
        };
        OnNoRequiredAttribute = [this](TXsdAttribute* attribute, bool& raise) {
            FReports << QStringLiteral("attribute %1").arg(attribute->GetPath());
            raise = false;
        };
        OnTooManyOccurrences = [this](TXsdElement* repeated, int occurrence, bool& raise) {
            FReports
                << QStringLiteral("occurrence %1 of %2").arg(occurrence).arg(repeated->GetPath());
            raise = false;
        };
    }
    const QStringList& Reports() const { return FReports; }
    void ClearReports() { FReports.clear(); }

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        return std::make_unique<TestValueFactory>();
    }
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        return std::make_unique<TXsdDocument>(FRootName, this);
    }

private:
    QString FRootName;
    QStringList FReports;
};

// A simple element of the type id under the root, for tests of one value.
inline TXsdValue& NewValue(TestBinding& binding, int typeId,
                           const QString& name = QStringLiteral("V"))
{
    auto* element = new TXsdElement(&binding.Root(), name, typeId);
    return *element->Value();
}

// The lines a node writes, joined by "\n".
inline std::string Written(const TXsdAtom& atom)
{
    XsdLines lines;
    atom.SaveToStrings(lines);
    std::string out;
    for (const auto& line : lines.Lines())
        out += line + "\n";
    return out;
}

inline QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

/*
 * Puts the three versions' bindings behind the AnyJpkV7 face, so that one test body can loop over
 * all versions. MakeJpkV7 turns the run-time version into an Under of that version, whose methods
 * go through the binding's root to the declaration, records and header; their member names are the
 * same in each version. The numeric value of the version ties the parts together: it indexes
 * kForms and kPeriods and, plus one, is the version number in names and in the file variant, so
 * the tables must keep the enum's order. A new object is initialised but has no form until Setup
 * is called.
 */
#include "JpkV7Support.h"

#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"

#include <stdexcept>

namespace {

// One row per version in the enum's order, the monthly form before the quarterly, as
// JpkV7FormSchemas declares them. In the last row the monthly namespace has the higher number
// (14090 against 14089), the reverse of the two rows above.
const JpkV7FormSchemas kForms[] = {
    {{"http://crd.gov.pl/wzor/2020/05/08/9393/", "schemat.xsd", "jpk/Schemat_JPK_V7M(1)_v1-2E.xsd"},
     {"http://crd.gov.pl/wzor/2020/05/08/9394/", "schemat.xsd",
      "jpk/Schemat_JPK_V7K(1)_v1-2E.xsd"}},
    {{"http://crd.gov.pl/wzor/2021/12/27/11148/", "schemat.xsd",
      "jpk/Schemat_JPK_V7M(2)_v1-0E.xsd"},
     {"http://crd.gov.pl/wzor/2021/12/27/11149/", "schemat.xsd",
      "jpk/Schemat_JPK_V7K(2)_v1-0E.xsd"}},
    {{"http://crd.gov.pl/wzor/2025/12/19/14090/", "schemat.xsd",
      "jpk/Schemat_JPK_V7M(3)_v1-0E.xsd"},
     {"http://crd.gov.pl/wzor/2025/12/19/14089/", "schemat.xsd",
      "jpk/Schemat_JPK_V7K(3)_v1-0E.xsd"}},
};

// A creation time, year and period each version's types accept.
struct Period
{
    const char* Created;
    int Year;
};
// Looked up by the version's value like kForms; the creation time and the year of a row belong to
// the same calendar year.
const Period kPeriods[] = {
    {"2021-02-10T09:30:00", 2021}, {"2022-02-10T09:30:00", 2022}, {"2026-03-10T09:30:00", 2026}};

void Set(TXsdElement& element, const QString& text)
{
    element.Value()->SetText(text);
}

// Holds its binding by value. The elements handed out lie in that binding's tree, so they must not
// be used after the object is gone.
template <JpkV7Schema S> class Under final : public AnyJpkV7
{
public:
    // GetJPK gives null before Initialize, and Root and Jpk dereference it unchecked, so the tree
    // has to exist as soon as the object does.
    Under() { FBinding.Initialize(); }
    TXsdStructure& Binding() override { return FBinding; }
    TXsdDocument& Root() override { return *FBinding.GetJPK(); }
    void Setup(bool monthly) override
    {
        if (monthly)
            FBinding.SetupJpkV7M();
        else
            FBinding.SetupJpkV7K();
    }
    // Gives null for a position the version does not have, for example P_360 in version 1, so a
    // caller must know the position exists before dereferencing.
    TXsdElement* Position(const QString& name) override
    {
        return Jpk().Deklaracja.PozycjeSzczegolowe.Position(name);
    }
    void Recalculate() override { Jpk().Deklaracja.PozycjeSzczegolowe.Recalculate(); }
    const char* FirstTotalPast(const char* position, Currency amount, Currency most) override
    {
        return Jpk().Deklaracja.PozycjeSzczegolowe.FirstTotalPast(position, amount, most);
    }

    // Sets values and flags only. Setup for the same form is a separate call, and without it the
    // code and variant elements of both forms are written.
    void FillMinimal(bool monthly) override
    {
        JpkV7Root<S>& jpk = Jpk();
        const Period& period = kPeriods[std::size_t(S)];
        auto& header = jpk.Naglowek;
        Set(monthly ? header.KodFormularzaV7M : header.KodFormularzaV7K, QStringLiteral("JPK_VAT"));
        header.WariantFormularza.Value()->SetValue(TMultiVar(int(S) + 1));
        Set(header.DataWytworzeniaJPK, QString::fromLatin1(period.Created));
        Set(header.NazwaSystemu, QStringLiteral("Ledgerline"));
        Set(header.CelZlozenia, QStringLiteral("1"));
        Set(header.KodUrzedu, QStringLiteral("1471"));
        header.Rok.Value()->SetValue(TMultiVar(period.Year));
        Set(header.Miesiac, QStringLiteral("3"));

        auto& company = jpk.Podmiot1.OsobaNiefizyczna;
        company.Chosen = true;
        Set(company.NIP, QStringLiteral("1111111111"));
        Set(company.PelnaNazwa, QStringLiteral("Przykładowa Spółka z o.o."));
        Set(company.Email, QStringLiteral("biuro@example.com"));
        company.Telefon.Absent = true;

        auto& declaration = jpk.Deklaracja;
        auto& dh = declaration.Naglowek;
        Set(monthly ? dh.KodFormularzaDeklVAT7 : dh.KodFormularzaDeklVAT7K,
            QString::fromLatin1(monthly ? "VAT-7" : "VAT-7K"));
        const TXsdElement& variant =
            monthly ? dh.WariantFormularzaDeklVAT7 : dh.WariantFormularzaDeklVAT7K;
        // Takes the first value the version's own type lists, so the variant numbers of the
        // versions need no table here.
        variant.Value()->SetValue(variant.Value()->GetEnumeratedItem(0).Value);
        Set(dh.Kwartal, QStringLiteral("1"));
        auto& positions = declaration.PozycjeSzczegolowe;
        // Required positions are left unmarked; the others are all left out, whatever their value.
        for (std::size_t i = 0; i < positions.GetChildCount(); ++i) {
            auto* position = static_cast<TXsdElement*>(positions.GetChild(i));
            if (!position->Required)
                position->Absent = true;
        }
        // With no amounts entered the totals come to 0.
        positions.Recalculate();
        Set(declaration.Pouczenia, QStringLiteral("1"));

        auto& records = jpk.Ewidencja;
        // No rows are added, so the row counts and the tax sums of both controls are zero and
        // agree with the records.
        Set(records.SprzedazCtrl.LiczbaWierszySprzedazy, QStringLiteral("0"));
        Set(records.SprzedazCtrl.PodatekNalezny, QStringLiteral("0"));
        Set(records.ZakupCtrl.LiczbaWierszyZakupow, QStringLiteral("0"));
        Set(records.ZakupCtrl.PodatekNaliczony, QStringLiteral("0"));
    }

    TXsdElement& Named(const QString& name) override
    {
        JpkV7Root<S>& jpk = Jpk();
        // Built on each call because the addresses belong to this object. "Naglowek" is the header
        // of the file; of the declaration's header only Kwartal can be reached.
        const std::pair<const char*, TXsdElement*> named[] = {
            {"Naglowek", &jpk.Naglowek},
            {"Podmiot1", &jpk.Podmiot1},
            {"Deklaracja", &jpk.Deklaracja},
            {"Ewidencja", &jpk.Ewidencja},
            {"OsobaFizyczna", &jpk.Podmiot1.OsobaFizyczna},
            {"OsobaNiefizyczna", &jpk.Podmiot1.OsobaNiefizyczna},
            {"SprzedazWiersz", &jpk.Ewidencja.SprzedazWiersz},
            {"ZakupWiersz", &jpk.Ewidencja.ZakupWiersz},
            {"Kwartal", &jpk.Deklaracja.Naglowek.Kwartal},
            {"DataWytworzeniaJPK", &jpk.Naglowek.DataWytworzeniaJPK},
        };
        for (const auto& [n, element] : named)
            if (name == QLatin1String(n))
                return *element;
        // An unknown name throws, where Position would return null, so a misspelt name ends the
        // test with that name in the message.
        throw std::invalid_argument(name.toStdString());
    }

private:
    JpkV7Root<S>& Jpk() { return *FBinding.GetJPK(); }

    JpkV7Binding<S> FBinding;
};

} // namespace

const JpkV7FormSchemas& JpkV7Forms(JpkV7Schema schema)
{
    return kForms[std::size_t(schema)];
}

const JpkV7FormSchema& JpkV7Form(JpkV7Schema schema, bool monthly)
{
    return monthly ? JpkV7Forms(schema).Monthly : JpkV7Forms(schema).Quarterly;
}

// Version V2 with the monthly form gives "JPK_V7M(2)"; the golden files are named after this.
QString JpkV7Name(JpkV7Schema schema, bool monthly)
{
    return QStringLiteral("JPK_V7%1(%2)")
        .arg(monthly ? QStringLiteral("M") : QStringLiteral("K"))
        .arg(int(schema) + 1);
}

std::unique_ptr<TXsdValueFactory> JpkV7FactoryOf(JpkV7Schema schema)
{
    switch (schema) {
    case JpkV7Schema::V1:
        return std::make_unique<JpkV7_v1_0::TJpkV7ValueFactory>();
    case JpkV7Schema::V2:
        return std::make_unique<JpkV7_v2_0::TJpkV7ValueFactory>();
    // V3 leaves the switch for the return below it, which gives the function a result on every
    // path. An enumerator without a case of its own would also get version 3.
    case JpkV7Schema::V3:
        break;
    }
    return std::make_unique<JpkV7_v3_0::TJpkV7ValueFactory>();
}

QByteArray AnyJpkV7::Bytes()
{
    XsdLines lines;
    Root().SaveToStrings(lines);
    return lines.Text();
}

std::unique_ptr<AnyJpkV7> MakeJpkV7(JpkV7Schema schema)
{
    switch (schema) {
    case JpkV7Schema::V1:
        return std::make_unique<Under<JpkV7Schema::V1>>();
    case JpkV7Schema::V2:
        return std::make_unique<Under<JpkV7Schema::V2>>();
    case JpkV7Schema::V3:
        break;
    }
    return std::make_unique<Under<JpkV7Schema::V3>>();
}

// The element trees of the JPK_VAT(3) and JPK_PKPIR(2) bindings as written: fresh, filled to
// the official schema, and what the flags the fillers set leave in the file.
#include "Jpkpkpir_v2_0.h"
#include "Jpkvat_v3_0.h"
#include "SchemaValidation.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes the tree anew on every call, so the result shows the values and Absent flags as they
// stand at that moment. Tests can change a flag and call it again.
QByteArray Bytes(const TXsdDocument& root)
{
    XsdLines lines;
    root.SaveToStrings(lines);
    return lines.Text();
}

// The start tags of the written document in order, with their attributes.
QStringList StartTags(const TXsdDocument& root)
{
    XsdLines lines;
    root.SaveToStrings(lines);
    QStringList tags;
    // Relies on the writer putting each element at the very start of its own line. An indented
    // line would be skipped, and a second tag on the same line would not be seen. Closing tags and
    // the XML declaration are left out on purpose.
    for (const std::string& line : lines.Lines()) {
        const QString text = QString::fromStdString(line);
        // Takes what stands between the first angle brackets. In <NIP>1111111111</NIP> the closing
        // bracket is at index 4, so three characters from index 1 are kept, giving NIP. Attributes
        // stay in the result.
        if (text.startsWith(u'<') && !text.startsWith(u"</"_s) && !text.startsWith(u"<?"_s))
            tags << text.mid(1, text.indexOf(u'>') - 1);
    }
    return tags;
}

// Drops the attributes by cutting at the first space, which reduces a KodFormularza tag to its
// bare name. A namespace prefix such as etd: stays part of the name.
QStringList Names(const QStringList& tags)
{
    QStringList names;
    for (const QString& tag : tags)
        names << tag.section(u' ', 0, 0);
    return names;
}

// Goes through the element's value object, so the text passes the type's checks and a rejected one
// reaches the OnInvalidValue handler of the fixture.
void Set(TXsdElement& element, const QString& text)
{
    element.Value()->SetText(text);
}

// A JPK_VAT document together with the texts its types rejected, in the order they were set.
struct Vat
{
    Vat()
    {
        // Has to come before any use of Root(), which dereferences GetJPK(): on a binding that was
        // never initialised that pointer is null, as the first test checks.
        Binding.Initialize();
        // Records the rejected text and clears raise, so that a test can carry on and count
        // reports. The handler captures this, so the fixture has to stay where it was built; a
        // copy's handler would still write to the first object's list.
        Binding.OnInvalidValue = [this](TXsdValue*, const QString& text, bool& raise) {
            Reports << text;
            raise = false;
        };
    }
    JpkVat_v3_0::TJpkVat_JPK& Root() { return *Binding.GetJPK(); }
    // Leaves SprzedazCtrl and ZakupCtrl untouched. A caller who wants a valid file must fill them
    // or mark them absent.
    void FillHeaderAndSubject()
    {
        JpkVat_v3_0::TJpkVat_Naglowek& h = Root().Naglowek;
        Set(h.KodFormularza, u"JPK_VAT"_s);
        Set(h.WariantFormularza, u"3"_s);
        Set(h.CelZlozenia, u"0"_s);
        Set(h.DataWytworzeniaJPK, u"2017-02-10T09:30:00"_s);
        Set(h.DataOd, u"2017-01-01"_s);
        Set(h.DataDo, u"2017-01-31"_s);
        Set(h.NazwaSystemu, u"Ledgerline"_s);
        Set(Root().Podmiot1.NIP, u"1111111111"_s);
        Set(Root().Podmiot1.PelnaNazwa, u"Jan Kowalski"_s);
        // Email would otherwise be written as an empty element, since a fresh tree contains it.
        Root().Podmiot1.Email.Absent = true;
    }
    JpkVat_v3_0::TJpkVat Binding;
    QStringList Reports;
};

// The counterpart for JPK_PKPIR, with the same rule that Initialize precedes Root() and the same
// collecting handler.
struct Pkpir
{
    Pkpir()
    {
        Binding.Initialize();
        Binding.OnInvalidValue = [this](TXsdValue*, const QString& text, bool& raise) {
            Reports << text;
            raise = false;
        };
    }
    JpkPkpir_v2_0::TJpkPkpir_JPK& Root() { return *Binding.GetJPK(); }
    // Everything a valid file needs, with one book row and the optional elements left out.
    void FillValid()
    {
        JpkPkpir_v2_0::TJpkPkpir_Naglowek& h = Root().Naglowek;
        Set(h.KodFormularza, u"JPK_PKPIR"_s);
        Set(h.WariantFormularza, u"2"_s);
        Set(h.CelZlozenia, u"1"_s);
        Set(h.DataWytworzeniaJPK, u"2024-02-10T09:30:00"_s);
        Set(h.DataOd, u"2024-01-01"_s);
        Set(h.DataDo, u"2024-01-31"_s);
        Set(h.DomyslnyKodWaluty, u"PLN"_s);
        Set(h.KodUrzedu, u"1471"_s);
        // A reference is needed here and for the address below; plain auto would fill a copy and
        // leave the document empty.
        auto& id = Root().Podmiot1.IdentyfikatorPodmiotu;
        Set(id.NIP, u"1111111111"_s);
        Set(id.PelnaNazwa, u"Jan Kowalski"_s);
        id.REGON.Absent = true;
        auto& a = Root().Podmiot1.AdresPodmiotu;
        Set(a.KodKraju, u"PL"_s);
        Set(a.Miejscowosc, u"Warszawa"_s);
        // The braced list needs all its pointers to have one type, since the loop deduces the list
        // type from them and not from TXsdElement. A member declared with another class cannot
        // simply be added to it.
        for (TXsdElement* e : {&a.Wojewodztwo, &a.Powiat, &a.Gmina, &a.Ulica, &a.NrDomu,
                               &a.NrLokalu, &a.KodPocztowy, &a.Poczta})
            e->Absent = true;
        for (TXsdElement* p : {&Root().PKPIRInfo.P_1, &Root().PKPIRInfo.P_2, &Root().PKPIRInfo.P_3,
                               &Root().PKPIRInfo.P_4})
            Set(*p, u"0.00"_s);
        // Passing the list as the parent is what puts the row into the document; no separate add
        // call follows.
        auto* row = new JpkPkpir_v2_0::TJpkPkpir_PKPIRWiersz(&Root().PKPIRWiersz, u"PKPIRWiersz"_s);
        Set(row->K_1, u"1"_s);
        Set(row->K_2, u"2024-01-05"_s);
        for (TXsdElement* t : {&row->K_3, &row->K_4, &row->K_5, &row->K_6})
            Set(*t, u"BRAK"_s);
        for (TXsdElement* k : {&row->K_7, &row->K_8, &row->K_9, &row->K_10, &row->K_11, &row->K_12,
                               &row->K_13, &row->K_14, &row->K_15})
            Set(*k, u"0"_s);
        for (TXsdElement* o : {&row->K_16A, &row->K_16B, &row->K_17})
            o->Absent = true;
        // Set by hand to agree with the single row above, and the zero total goes with its zero
        // amounts. Change these two when the rows change.
        Set(Root().PKPIRCtrl.LiczbaWierszy, u"1"_s);
        Set(Root().PKPIRCtrl.SumaPrzychodow, u"0"_s);
    }
    JpkPkpir_v2_0::TJpkPkpir Binding;
    QStringList Reports;
};

const char* const kVatSchema = "jpk/Schemat_JPK_VAT(3)_v1-1.xsd";
const char* const kPkpirSchema = "jpk/Schemat_JPK_PKPIR(2)_v1-0.xsd";

TEST(JpkVatTree, AFreshDocumentHoldsTheSkeletonWithItsFixedTexts)
{
    Vat jpk;
    const QStringList tags = StartTags(jpk.Root());
    // An exact comparison, so the order of the namespace declarations counts as well as their
    // addresses. The adjacent literals join into one string before the suffix applies.
    EXPECT_EQ(tags.first(),
              u"JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\" "
              u"xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/"
              u"eD/DefinicjeTypy/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""_s);
    // No row element appears, because rows exist only once they are created. Optional elements
    // such as Email do appear, because nothing has marked them absent yet.
    EXPECT_EQ(Names(tags),
              QStringList({u"JPK"_s, u"Naglowek"_s, u"KodFormularza"_s, u"WariantFormularza"_s,
                           u"CelZlozenia"_s, u"DataWytworzeniaJPK"_s, u"DataOd"_s, u"DataDo"_s,
                           u"NazwaSystemu"_s, u"Podmiot1"_s, u"NIP"_s, u"PelnaNazwa"_s, u"Email"_s,
                           u"SprzedazCtrl"_s, u"LiczbaWierszySprzedazy"_s, u"PodatekNalezny"_s,
                           u"ZakupCtrl"_s, u"LiczbaWierszyZakupow"_s, u"PodatekNaliczony"_s}));
    // Looks for a whole list entry, so both attributes must be there, in this order and with
    // nothing after them. The test sets neither; they come with the tree.
    EXPECT_TRUE(
        tags.contains(u"KodFormularza kodSystemowy=\"JPK_VAT (3)\" wersjaSchemy=\"1-1\""_s));
    EXPECT_EQ(jpk.Binding.GetJPK(), &jpk.Root());
    EXPECT_EQ(JpkVat_v3_0::TJpkVat().GetJPK(), nullptr);
}

TEST(JpkVatTree, HeaderAndSubjectAloneMakeAValidFileWhenTheControlsAreLeftOut)
{
    Vat jpk;
    jpk.FillHeaderAndSubject();
    jpk.Root().SprzedazCtrl.Absent = true;
    jpk.Root().ZakupCtrl.Absent = true;
    // Checked before validation so that a rejected filler text is shown by its content and not
    // merely as an invalid file.
    EXPECT_TRUE(jpk.Reports.isEmpty()) << jpk.Reports.join(u'\n').toStdString();
    EXPECT_TRUE(ValidatesAgainstSchema(Bytes(jpk.Root()), QLatin1String(kVatSchema)));
    // The shared ending "Ctrl" covers both control elements with one search.
    EXPECT_FALSE(Bytes(jpk.Root()).contains("Ctrl"));
    EXPECT_FALSE(Bytes(jpk.Root()).contains("Email"));
}

TEST(JpkVatTree, FixedValuesAndBoundsOfTheHeader)
{
    Vat jpk;
    auto& h = jpk.Root().Naglowek;
    // The report count runs on through the test, so each expectation includes the earlier ones and
    // the order of the steps matters. A wrong form variant is reported here, not silently
    // replaced.
    Set(h.WariantFormularza, u"4"_s);
    EXPECT_EQ(jpk.Reports.size(), 1);
    Set(h.DataOd, u"2030-01-02"_s);
    EXPECT_EQ(jpk.Reports.size(), 2);
    // The count stays at 2: the creation time has no such upper bound, although the same day was
    // just rejected for DataOd.
    Set(h.DataWytworzeniaJPK, u"2030-01-02T00:00:00"_s);
    EXPECT_EQ(jpk.Reports.size(), 2);
    Set(jpk.Root().SprzedazCtrl.LiczbaWierszySprzedazy, u"0"_s);
    EXPECT_EQ(jpk.Reports.size(), 3);
}

TEST(JpkPkpirTree, AFreshDocumentHoldsEveryElementWithItsFixedTexts)
{
    Pkpir jpk;
    const QStringList tags = StartTags(jpk.Root());
    EXPECT_EQ(
        tags.first(),
        u"JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2016/10/26/10262/\" "
        u"xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\" "
        u"xmlns:kck=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/05/23/eD/KodyCECHKRAJOW/"
        u"\" "
        u"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""_s);
    // The subject's identifiers carry the etd: prefix while the address elements do not. Optional
    // ones such as etd:REGON and Wojewodztwo are listed too, but PKPIRSpis and PKPIRWiersz are
    // missing because no item has been created.
    EXPECT_EQ(Names(tags), QStringList({u"JPK"_s,
                                        u"Naglowek"_s,
                                        u"KodFormularza"_s,
                                        u"WariantFormularza"_s,
                                        u"CelZlozenia"_s,
                                        u"DataWytworzeniaJPK"_s,
                                        u"DataOd"_s,
                                        u"DataDo"_s,
                                        u"DomyslnyKodWaluty"_s,
                                        u"KodUrzedu"_s,
                                        u"Podmiot1"_s,
                                        u"IdentyfikatorPodmiotu"_s,
                                        u"etd:NIP"_s,
                                        u"etd:PelnaNazwa"_s,
                                        u"etd:REGON"_s,
                                        u"AdresPodmiotu"_s,
                                        u"KodKraju"_s,
                                        u"Wojewodztwo"_s,
                                        u"Powiat"_s,
                                        u"Gmina"_s,
                                        u"Ulica"_s,
                                        u"NrDomu"_s,
                                        u"NrLokalu"_s,
                                        u"Miejscowosc"_s,
                                        u"KodPocztowy"_s,
                                        u"Poczta"_s,
                                        u"PKPIRInfo"_s,
                                        u"P_1"_s,
                                        u"P_2"_s,
                                        u"P_3"_s,
                                        u"P_4"_s,
                                        u"PKPIRCtrl"_s,
                                        u"LiczbaWierszy"_s,
                                        u"SumaPrzychodow"_s}));
    EXPECT_TRUE(
        tags.contains(u"KodFormularza kodSystemowy=\"JPK_PKPIR (2)\" wersjaSchemy=\"1-0\""_s));
    EXPECT_EQ(JpkPkpir_v2_0::TJpkPkpir().GetJPK(), nullptr);
}

TEST(JpkPkpirTree, AFilledDocumentValidatesAndRowsStandBeforeTheControl)
{
    Pkpir jpk;
    jpk.FillValid();
    // Created after the book row that FillValid added, yet expected before it in the file. The
    // written order follows the place of the lists in the tree, not the order of creation.
    auto* spis = new JpkPkpir_v2_0::TJpkPkpir_PKPIRSpis(&jpk.Root().PKPIRSpis, u"PKPIRSpis"_s);
    Set(spis->P_5A, u"2024-06-30"_s);
    Set(spis->P_5B, u"1500.50"_s);
    EXPECT_TRUE(jpk.Reports.isEmpty()) << jpk.Reports.join(u'\n').toStdString();
    const QByteArray bytes = Bytes(jpk.Root());
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, QLatin1String(kPkpirSchema)));
    const QStringList names = Names(StartTags(jpk.Root()));
    // indexOf gives -1 for a missing name, so the chained comparisons also prove that PKPIRSpis,
    // PKPIRWiersz and PKPIRCtrl are present: each must exceed an index that is at least -1.
    EXPECT_LT(names.indexOf(u"P_4"_s), names.indexOf(u"PKPIRSpis"_s));
    EXPECT_LT(names.indexOf(u"PKPIRSpis"_s), names.indexOf(u"PKPIRWiersz"_s));
    EXPECT_LT(names.indexOf(u"PKPIRWiersz"_s), names.indexOf(u"PKPIRCtrl"_s));
    // The typ attribute was not set above, so the new element brings it along itself.
    EXPECT_TRUE(StartTags(jpk.Root()).contains(u"PKPIRSpis typ=\"G\""_s));
    EXPECT_FALSE(bytes.contains("etd:REGON"));
    EXPECT_FALSE(bytes.contains("K_17"));
}

// Required elements are written whatever their omitted flag; values their types reject reach the
// handler: the full name is cut to 240, an empty one and row count 0 are reported.
TEST(JpkPkpirTree, FlagsAndValuesAsTheFillerSetsThem)
{
    Pkpir jpk;
    jpk.FillValid();
    auto& id = jpk.Root().Podmiot1.IdentyfikatorPodmiotu;
    // Both elements already hold text from FillValid, so the checks below can look for the
    // complete element with its content and not just for its tag.
    id.NIP.Absent = true;
    jpk.Root().Podmiot1.AdresPodmiotu.Miejscowosc.Absent = true;
    EXPECT_TRUE(Bytes(jpk.Root()).contains("<etd:NIP>1111111111</etd:NIP>"));
    EXPECT_TRUE(Bytes(jpk.Root()).contains("<Miejscowosc>Warszawa</Miejscowosc>"));

    Set(id.PelnaNazwa, QString(241, u'x'));
    EXPECT_EQ(id.PelnaNazwa.Value()->GetText().size(), 240);
    // Shows that the cut from 241 to 240 characters was silent, and that FillValid left no report
    // behind, so the counts below start from zero.
    EXPECT_TRUE(jpk.Reports.isEmpty());
    // A null QString counts as empty text here and gives exactly one report.
    Set(id.PelnaNazwa, QString());
    EXPECT_EQ(jpk.Reports.size(), 1);
    Set(jpk.Root().PKPIRCtrl.LiczbaWierszy, u"0"_s);
    EXPECT_EQ(jpk.Reports.size(), 2);
    // A well-formed three-letter code is not enough: XYZ is rejected as a currency, while the PLN
    // set by FillValid was taken.
    Set(jpk.Root().Naglowek.DomyslnyKodWaluty, u"XYZ"_s);
    EXPECT_EQ(jpk.Reports.size(), 3);
}

} // namespace

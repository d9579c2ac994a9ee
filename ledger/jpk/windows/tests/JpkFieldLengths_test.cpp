// Every taxpayer text the JPK parameter windows take goes into the file whole: each edit holds as
// many characters as the official schema allows for the element it fills, no fewer and no more.
#include "AppSettings.h"
#include "ListFrameTestSupport.h"
#include "NewJpkPkpirWnd.h"
#include "NewJpkV7Wnd.h"
#include "NewJpkVatWnd.h"
#include "SchemaFacets.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

enum class Window
{
    JpkV7,
    JpkVat,
    JpkPkpir
};

// Ties one edit, looked up by its object name, to the schema element its text fills. Renaming a
// widget in a window means changing its row here as well.
struct FieldRow
{
    Window Of;
    const char* Edit;
    const char* Schema;
    const char* Element;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of FieldRow. Without it a failing case would show the raw bytes of the struct.
void PrintTo(const FieldRow& row, std::ostream* out)
{
    *out << row.Edit << " for " << row.Schema << " " << row.Element;
}

constexpr const char* kV7M1 = "jpk/Schemat_JPK_V7M(1)_v1-2E.xsd";
constexpr const char* kV7M2 = "jpk/Schemat_JPK_V7M(2)_v1-0E.xsd";
constexpr const char* kV7M3 = "jpk/Schemat_JPK_V7M(3)_v1-0E.xsd";
constexpr const char* kV7K3 = "jpk/Schemat_JPK_V7K(3)_v1-0E.xsd";
constexpr const char* kVat3 = "jpk/Schemat_JPK_VAT(3)_v1-1.xsd";
constexpr const char* kPkpir2 = "jpk/Schemat_JPK_PKPIR(2)_v1-0.xsd";

// The NIP and REGON edits are left out: their types are patterns of digits, not lengths.
const FieldRow kFields[] = {
    {Window::JpkV7, "EFullName", kV7M3, "JPK/Podmiot1/OsobaNiefizyczna/PelnaNazwa"},
    {Window::JpkV7, "EFirstName", kV7M3, "JPK/Podmiot1/OsobaFizyczna/ImiePierwsze"},
    {Window::JpkV7, "ELastName", kV7M3, "JPK/Podmiot1/OsobaFizyczna/Nazwisko"},
    {Window::JpkV7, "EEmail", kV7M3, "JPK/Podmiot1/OsobaFizyczna/Email"},
    {Window::JpkV7, "EPhone", kV7M3, "JPK/Podmiot1/OsobaFizyczna/Telefon"},
    {Window::JpkV7, "EPhone", kV7M3, "JPK/Podmiot1/OsobaNiefizyczna/Telefon"},
    // The window serves every version of the file; the taxpayer's texts are the same in each.
    {Window::JpkV7, "EFullName", kV7M1, "JPK/Podmiot1/OsobaNiefizyczna/PelnaNazwa"},
    {Window::JpkV7, "EEmail", kV7M1, "JPK/Podmiot1/OsobaFizyczna/Email"},
    {Window::JpkV7, "EPhone", kV7M1, "JPK/Podmiot1/OsobaFizyczna/Telefon"},
    {Window::JpkV7, "EPhone", kV7M2, "JPK/Podmiot1/OsobaFizyczna/Telefon"},
    {Window::JpkV7, "EPhone", kV7K3, "JPK/Podmiot1/OsobaFizyczna/Telefon"},
    {Window::JpkVat, "EFullName", kVat3, "JPK/Podmiot1/PelnaNazwa"},
    {Window::JpkVat, "EEmail", kVat3, "JPK/Podmiot1/Email"},
    {Window::JpkPkpir, "EFullName", kPkpir2, "JPK/Podmiot1/IdentyfikatorPodmiotu/PelnaNazwa"},
    {Window::JpkPkpir, "EVoivodship", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/Wojewodztwo"},
    {Window::JpkPkpir, "ECounty", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/Powiat"},
    {Window::JpkPkpir, "ECommune", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/Gmina"},
    {Window::JpkPkpir, "EStreet", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/Ulica"},
    {Window::JpkPkpir, "EHouse", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/NrDomu"},
    {Window::JpkPkpir, "EFlat", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/NrLokalu"},
    {Window::JpkPkpir, "ECity", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/Miejscowosc"},
    {Window::JpkPkpir, "EZip", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/KodPocztowy"},
    {Window::JpkPkpir, "EPost", kPkpir2, "JPK/Podmiot1/AdresPodmiotu/Poczta"},
};

// FUi and FCalendar come from the base fixture. The class serves both TEST_P and TEST_F; a TEST_F
// on it must not call GetParam, since such a test has no parameter.
class JpkFieldLengths : public RecordListTest, public testing::WithParamInterface<FieldRow>
{
protected:
    // The windows are handed back as plain QWidget because the test needs no more than findChild
    // and the object names.
    std::unique_ptr<QWidget> Open(Window kind)
    {
        switch (kind) {
        case Window::JpkV7:
            return std::make_unique<TNewJpkV7Wnd>(FUi, FCalendar, FSettings);
        case Window::JpkVat:
            return std::make_unique<TNewJpkVatWnd>(FUi, FCalendar, FSettings);
        case Window::JpkPkpir:
            return std::make_unique<TNewJpkPkpirWnd>(FUi, FCalendar, FSettings);
        }
        // Reached only by a value outside the enumeration. A new window kind needs its own case
        // above, or the test would look for its edit in a null window.
        return {};
    }
    // TNewJpkVatWnd keeps a reference to the settings it is given. As a fixture member the object
    // outlives the windows, which are locals of the tests.
    TMySettings FSettings;
};

// The limit is read from the schema at run time and compared for equality, so a difference either
// way fails. For JPK_VAT, EFullName is built with 240 and EEmail with 50, and the two rows pass
// only while the schema gives the same numbers. An edit left at Qt's own default of 32767 would
// fail too.
TEST_P(JpkFieldLengths, TheEditHoldsWhatTheSchemaAllows)
{
    const FieldRow& row = GetParam();
    const std::optional<int> allowed =
        SchemaMaxLength(QString::fromLatin1(row.Schema), QString::fromLatin1(row.Element));
    // Stops the test here, because the optional is dereferenced further down.
    ASSERT_TRUE(allowed) << row.Element << " has no length in " << row.Schema;
    const std::unique_ptr<QWidget> window = Open(row.Of);
    const auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(row.Edit));
    ASSERT_NE(edit, nullptr) << row.Edit;
    EXPECT_EQ(edit->maxLength(), *allowed) << row.Edit << " fills " << row.Element;
}

INSTANTIATE_TEST_SUITE_P(Taxpayer, JpkFieldLengths, testing::ValuesIn(kFields),
                         [](const testing::TestParamInfo<FieldRow>& row) {
                             // Test names must be unique within a suite, and several rows share an
                             // edit. The index keeps them apart: the first two phone rows become
                             // 4_EPhone and 5_EPhone.
                             return std::to_string(row.index) + "_" + row.param.Edit;
                         });

// A phone number typed in full reaches the settings whole and comes back from them so.
TEST_F(JpkFieldLengths, ATypedPhoneNumberIsKeptWhole)
{
    // Fifteen characters, of which eleven are digits: a limit that allowed for the digits alone
    // would cut the number.
    const QString number = u"+48 601 234 567"_s;
    TNewJpkV7Wnd typed(FUi, FCalendar, FSettings);
    auto* phone = typed.findChild<QLineEdit*>(u"EPhone"_s);
    ASSERT_NE(phone, nullptr);
    // Typed key by key, so the text passes through the same input handling as a user's typing.
    QTest::keyClicks(phone, number);
    EXPECT_EQ(phone->text(), number);
    typed.SaveJpkSettings();
    EXPECT_EQ(FSettings.JpkV7Phone, number);

    // A second window on the same settings: its edit starts apart from the first one's, so the
    // number can reach it only through FSettings.
    TNewJpkV7Wnd reopened(FUi, FCalendar, FSettings);
    reopened.LoadJpkSettings();
    EXPECT_EQ(reopened.findChild<QLineEdit*>(u"EPhone"_s)->text(), number);
}

} // namespace

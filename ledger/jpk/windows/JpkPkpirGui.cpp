/*
 * Creates a JPK_PKPIR file for one book by filling in the steps of JpkCreationDriver. BeginAttempt
 * lends the parameters window a list for the chosen book, Build turns that book and the window's
 * entries into XML lines, and EndAttempt takes the list back.
 */
#include "JpkPkpirGui.h"

#include "JpkPkpirBuilder.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "XsdDocument.h"
#include "XsdLines.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Zero padding keeps the width fixed: 5 March 2024 becomes 2024-03-05.
QString IsoDate(TDateTime date)
{
    const DateParts d = DecodeDate(date);
    return u"%1-%2-%3"_s.arg(d.Year, 4, 10, QChar(u'0'))
        .arg(d.Month, 2, 10, QChar(u'0'))
        .arg(d.Day, 2, 10, QChar(u'0'));
}

} // namespace

QString JpkPkpirDefaultFileName(TDateTime from, TDateTime to)
{
    return u"JPK_PKPIR_"_s + IsoDate(from) + u'_' + IsoDate(to) + u".xml"_s;
}

// The base is initialized first, so it reads Ui and Results before parts is moved from.
TJpkPkpirGui::TJpkPkpirGui(JpkPkpirGuiParts parts)
    : JpkCreationDriver(parts.Ui, parts.Results), FParts(std::move(parts))
{}

TJpkPkpirGui::~TJpkPkpirGui() = default;

void TJpkPkpirGui::Prepare()
{
    FParts.Parameters.Prepare();
}

bool TJpkPkpirGui::BeginAttempt()
{
    FBooks = std::make_unique<TBooksList>();
    // The window must have the list before it is shown, since the choice is handed over through
    // it.
    FParts.Parameters.SetSelectedBooks(FBooks.get());
    if (FParts.Parameters.ShowModal(Parent) != kIdOk)
        return false;
    if (FParts.LoadBooks)
        FParts.LoadBooks(*FBooks);
    // The book went away meanwhile: nothing to make a file of.
    return FBooks->GetCount() > 0;
}

bool TJpkPkpirGui::Build(XsdLines& xml)
{
    const JpkPkpirParametersView& w = FParts.Parameters;
    JpkPkpir_v2_0::TJpkPkpir binding;
    binding.Initialize();
    ReportInvalidValues(binding);
    TJpkPkpir_v2_0_Params p;
    // BeginAttempt has made sure that there is at least one book; the first one is used.
    p.Book = FBooks->GetItem(0);
    p.DateFrom = w.GetDateFrom();
    p.DateTo = w.GetDateTo();
    p.TaxOfficeCode = w.GetTaxOfficeCode();
    p.FullName = w.GetFullName();
    p.Nip = w.GetNip();
    p.Regon = w.GetRegon();
    p.Voivodship = w.GetVoivodship();
    p.County = w.GetCounty();
    p.Commune = w.GetCommune();
    p.Street = w.GetStreet();
    p.HouseNo = w.GetHouseNo();
    p.FlatNo = w.GetFlatNo();
    p.City = w.GetCity();
    p.PostalCode = w.GetPostalCode();
    p.PostOffice = w.GetPostOffice();
    p.Document = &binding;
    {
        // The inner block ends the wait cursor once the binding is filled.
        const WaitCursor wait(Ui());
        BuildJpkPkpir(p);
    }
    binding.Document()->SaveToStrings(xml);
    return true;
}

QString TJpkPkpirGui::DefaultFileName() const
{
    return JpkPkpirDefaultFileName(FParts.Parameters.GetDateFrom(), FParts.Parameters.GetDateTo());
}

void TJpkPkpirGui::EndAttempt()
{
    // The window lets go of the list before it is freed, so no dangling pointer stays behind.
    FParts.Parameters.SetSelectedBooks(nullptr);
    FBooks.reset();
}

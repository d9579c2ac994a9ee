/*
 * Carries one attempt from the parameters window to finished XML lines. BeginAttempt collects the
 * checked books, Build turns them into the document, and EndAttempt releases them.
 */
#include "JpkVatGui.h"

#include "JpkV7PeriodNotice.h"
#include "JpkVatBuilder.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "XsdDocument.h"
#include "XsdLines.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

QString JpkVatDefaultFileName(int periodNo, int year)
{
    return u"JPK_VAT_"_s + QString::number(periodNo).rightJustified(2, u'0') + u'_' +
           QString::number(year) + u".xml"_s;
}

// The base is constructed before the members, so Ui and Results are read before parts is moved
// from.
TJpkVatGui::TJpkVatGui(JpkVatGuiParts parts)
    : JpkCreationDriver(parts.Ui, parts.Results), FParts(std::move(parts))
{}

TJpkVatGui::~TJpkVatGui() = default;

void TJpkVatGui::Prepare()
{
    FParts.Parameters.Prepare();
}

// The window fills FBooks with ids, and LoadBooks then reads the books in full.
bool TJpkVatGui::BeginAttempt()
{
    FBooks = std::make_unique<TBooksList>();
    FParts.Parameters.SetSelectedBooks(FBooks.get());
    const int result = FParts.Parameters.ShowModal(Parent);
    if (result == TJpkV7PeriodNotice::kOpenJpkV7 && FParts.OpenJpkV7)
        FParts.OpenJpkV7();
    if (result != kIdOk)
        return false;
    if (FParts.LoadBooks)
        FParts.LoadBooks(*FBooks);
    return true;
}

// The parameters point at the local binding, so the document is saved to xml before the method
// returns.
bool TJpkVatGui::Build(XsdLines& xml)
{
    const JpkVatParametersView& w = FParts.Parameters;
    JpkVat_v3_0::TJpkVat binding;
    binding.Initialize();
    ReportInvalidValues(binding);
    TJpkVat_v3_0_Params p;
    p.Books = FBooks.get();
    p.DateFrom = w.GetDateFrom();
    p.DateTo = w.GetDateTo();
    p.Correction = w.IsCorrection();
    p.CorrectionNo = w.GetCorrectionNo();
    p.Company = w.GetCompany();
    p.SystemName = FParts.SystemName;
    p.Document = &binding;
    {
        const WaitCursor wait(Ui());
        BuildJpkVat(p);
    }
    binding.Document()->SaveToStrings(xml);
    return true;
}

QString TJpkVatGui::DefaultFileName() const
{
    return JpkVatDefaultFileName(FParts.Parameters.GetPeriodNo(), FParts.Parameters.GetYear());
}

void TJpkVatGui::EndAttempt()
{
    // Withdrawn before the list is freed, so the window keeps no pointer to a deleted list.
    FParts.Parameters.SetSelectedBooks(nullptr);
    FBooks.reset();
}

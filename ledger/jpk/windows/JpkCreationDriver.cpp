/*
 * Drives a JPK creation from the parameters window to the saved file, leaving the steps that
 * differ to virtual methods. Execute repeats Attempt until a file is saved or the parameters
 * window is left. Values rejected while Build runs reach OnInvalidValue, which gathers them as
 * lines for the report shown before the XML is confirmed.
 */
#include "JpkCreationDriver.h"

#include "Company.h"
#include "Exception.h"
#include "JpkV7Registers.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "XsdAtom.h"
#include "XsdLines.h"
#include "XsdStructure.h"
#include "XsdValue.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

QString JpkInvalidValueLine(const TXsdValue& value, const QString& text)
{
    // The value must have an owner. Kind 2 is worded as an attribute and also names its parent
    // element, or an empty name when there is none.
    const TXsdAtom* owner = value.Owner();
    const QString start = u"Nieprawidłowa lub niedopuszczalna wartość (\"%1\") "_s.arg(text);
    if (owner->GetKind() == 2)
        return start + u"atrybutu \"%1\" pola \"%2\" struktury JPK."_s.arg(
                           owner->Name(), owner->Parent() ? owner->Parent()->Name() : QString());
    return start + u"pola \"%1\" struktury JPK."_s.arg(owner->Name());
}

bool JpkTaxpayerIncomplete(const Lgdataspace::TCompany& company)
{
    const auto blank = [](const TStringProperty& text) {
        return TrimJpkV7Text(text.GetAsString()).isEmpty();
    };
    if (blank(company.Vatid))
        return true;
    if (company.Partnership.GetValue())
        return blank(company.FullName);
    return blank(company.FirstName) || blank(company.LastName);
}

void SaveJpkXml(const XsdLines& lines, const QString& path)
{
    XsdFileLines file(path);
    for (const std::string& line : lines.Lines())
        file.AddLine(line);
    file.Commit();
}

JpkCreationDriver::JpkCreationDriver(UiServices& ui, JpkResultWindows results)
    : FUi(ui), FResults(std::move(results))
{}

JpkCreationDriver::~JpkCreationDriver() = default;

void JpkCreationDriver::OnInvalidValue(TXsdValue* value, const QString& text, bool& raise)
{
    // Cleared before the check, so a rejected value does not raise even when there is no list to
    // note it in.
    raise = false;
    if (FErrors && value)
        FErrors->append(JpkInvalidValueLine(*value, text));
}

void JpkCreationDriver::ReportInvalidValues(TXsdStructure& binding)
{
    // The call goes through the virtual method, so an override takes effect. The lambda holds
    // this, so the driver must outlive the binding's use of it.
    binding.OnInvalidValue = [this](TXsdValue* v, const QString& t, bool& r) {
        OnInvalidValue(v, t, r);
    };
}

JpkCreationDriver::Outcome JpkCreationDriver::Attempt()
{
    // Set before BeginAttempt, so that leaving the parameters window also cleans up.
    const auto end = qScopeGuard([this] { EndAttempt(); });
    if (!BeginAttempt())
        return Outcome::Left;
    // Replaced after the parameters window closes; until then Errors still gives the previous
    // attempt's lines.
    FErrors = std::make_unique<QStringList>();

    XsdLines xml;
    if (!Build(xml))
        return Outcome::Retry;
    if (!FErrors->isEmpty() && FResults.ShowReport &&
        FResults.ShowReport(*FErrors, Parent) != kIdOk)
        return Outcome::Retry;
    if (FResults.ConfirmXml && FResults.ConfirmXml(xml, Parent) != kIdOk)
        return Outcome::Retry;

    FileDialogRequest request;
    request.FileName = DefaultFileName();
    request.DefaultExt = u"xml"_s;
    request.Filter = u"Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"_s;
    request.OverwritePrompt = true;
    const std::optional<FileDialogResult> chosen = FUi.SaveFile(request);
    if (!chosen || chosen->Files.isEmpty())
        return Outcome::Retry;
    try {
        // The wait cursor lives inside the try block, so it is gone before either message box
        // appears.
        const WaitCursor wait(FUi);
        SaveJpkXml(xml, chosen->Files.first());
    } catch (const Exception& e) {
        ErrorMsg(FUi, e.Message());
        return Outcome::Retry;
    }
    FileSavedMsg(FUi, chosen->Files.first());
    return Outcome::Saved;
}

bool JpkCreationDriver::Execute(QWidget* parent)
{
    Parent = parent;
    Prepare();
    for (;;) {
        switch (Attempt()) {
        case Outcome::Left:
            return false;
        case Outcome::Saved:
            return true;
        // This break leaves the switch, not the loop, and a new attempt begins.
        case Outcome::Retry:
            break;
        }
    }
}

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TXsdStructure;
class TXsdValue;
class UiServices;
class XsdLines;

namespace Lgdataspace {
class TCompany;
} // namespace Lgdataspace

// The report window and the XML confirmation window, shared by the JPK creations. Each answers
// the platform's modal result (1 OK).
struct JpkResultWindows
{
    // The rejected values, one line each, shown before anything is written; OK is "Kontynuuj
    // mimo wszystko >>".
    std::function<int(const QStringList& report, QWidget* parent)> ShowReport;
    // The XML as it will be saved: UTF-8 lines without their line ends; OK is "Zatwierdź".
    std::function<int(const XsdLines& xml, QWidget* parent)> ConfirmXml;
};

// The report line of a value its type rejected, naming the element or the attribute and its
// element as the schema does.
QString JpkInvalidValueLine(const TXsdValue& value, const QString& text);

// The taxpayer data of a file's header are missing: the NIP, a partnership's full name or a
// person's first or last name (blank counts as missing).
bool JpkTaxpayerIncomplete(const Lgdataspace::TCompany& company);

// Writes the lines, each followed by CR LF, to a temporary file beside path renamed over it;
// throws the platform's exception when that fails, path then left as it was.
void SaveJpkXml(const XsdLines& lines, const QString& path);

// The loop of attempts of every JPK creation: the parameters window, the build, the report of
// the rejected values, the XML confirmation, the save dialog and the write. Every refusal after
// the parameters window starts a new attempt, which shows that window again with its entries
// kept; only leaving the parameters window ends the creation without a file. A file's driver
// gives the steps that differ.
class JpkCreationDriver
{
public:
    JpkCreationDriver(UiServices& ui, JpkResultWindows results);
    virtual ~JpkCreationDriver();
    JpkCreationDriver(const JpkCreationDriver&) = delete;
    JpkCreationDriver& operator=(const JpkCreationDriver&) = delete;

    // The binding's invalid-value handler: a report line for the value, and the building goes
    // on.
    virtual void OnInvalidValue(TXsdValue* value, const QString& text, bool& raise);
    // True when a file was saved, false when the user left the parameters window. Exceptions
    // other than those of writing the file pass on.
    virtual bool Execute(QWidget* parent);

    // The report lines of the current attempt; null before the first.
    const QStringList* Errors() const { return FErrors.get(); }
    QWidget* Parent = nullptr;

protected:
    // Once per Execute, before the first attempt.
    virtual void Prepare() = 0;
    // Shows the parameters window over the attempt's own lists and reloads what it chose; false
    // when the user left it or nothing is left to build from.
    virtual bool BeginAttempt() = 0;
    // Fills a new binding, reporting its rejected values, and writes its XML lines; false when
    // the user gave up on the way.
    virtual bool Build(XsdLines& xml) = 0;
    // The name the save dialog proposes.
    virtual QString DefaultFileName() const = 0;
    // Frees what the attempt holds; runs on every way out of an attempt, exceptions included.
    virtual void EndAttempt() = 0;

    // Points the binding's invalid-value handler at OnInvalidValue.
    void ReportInvalidValues(TXsdStructure& binding);
    UiServices& Ui() const { return FUi; }

private:
    enum class Outcome
    {
        Left,
        Retry,
        Saved
    };
    Outcome Attempt();

    UiServices& FUi;
    JpkResultWindows FResults;
    std::unique_ptr<QStringList> FErrors;
};

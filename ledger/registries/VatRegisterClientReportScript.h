#pragma once

#include "TypesetterScriptBase.h"
#include "VatRegisterReportWriter.h"

namespace Vatregisterclient {
class TVatRegisterEntity;
struct TVatRegisterReport;
} // namespace Vatregisterclient

// The printable white-list report of the selected taxpayer, basic or full, in renderer markup.
class TVatRegisterClientReportScript : public TTypesetterScriptBase, private VatRegisterReportWriter
{
public:
    bool FFullReport = false;
    // Not owned; set before Make.
    const Vatregisterclient::TVatRegisterReport* FReport = nullptr;

    // Writes nothing but an empty list when no taxpayer of the report is selected.
    void Make(TScriptLines& output) override;
    const Vatregisterclient::TVatRegisterEntity* GetSelectedEntity() const;

private:
    void AddRow(const QString& caption, const QString& value, std::uint8_t flags) override;
    void BeginTable() override;
    void EndTable() override;
    void AddPersons(const Vatregisterclient::TVatRegisterEntityPersonsList& persons,
                    const QString& heading, const char* section) override;
    void AddHeading(const QString& text) override;
    void AddAccountNumbers(const QStringList& numbers) override;
    TScriptLines& Output() override { return *FOutput; }
};

#include "VatRegisterReportWriter.h"

#include "GuiLingo.h"
#include "Nrb.h"
#include "RegistryReportTexts.h"
#include "VatRegisterClient.h"

using namespace Vatregisterclient;

std::array<VatRegisterReportWriter::PersonRow, 5>
VatRegisterReportWriter::PersonRows(const TVatRegisterEntityPerson& person)
{
    return {{{"PersonCompanyName", person.CompanyName},
             {"PersonFirstName", person.FirstName},
             {"PersonLastName", person.LastName},
             {"PersonNip", person.Nip},
             {"PersonPesel", person.Pesel}}};
}

void VatRegisterReportWriter::AddEmptyList()
{
    Output().append("<p>" +
                    StrForRenderW(GTL_LngStrW("VATREGISTERCLIENTFULLREPORTSCRIPT", "EmptyList")) +
                    "</p>");
}

void VatRegisterReportWriter::WriteReport(const TVatRegisterReport& report,
                                          const TVatRegisterEntity& entity, bool full)
{
    const char* section = VatRegisterReportSection(full);
    const auto caption = [section](const char* key) { return GTL_LngStrW(section, key); };
    const auto row = [&](const char* key, const QString& value, std::uint8_t flags = 0) {
        AddRow(caption(key), value, flags);
    };

    BeginTable();
    row("Name", entity.Name, kImportant);
    row("Nip", entity.Nip, kImportant);
    const bool registered = entity.StatusVat == 0 || entity.StatusVat == 1;
    const auto status = [&] {
        AddRow(GTL_LngStrW(section, "Status", {ReportDate(report.RequestDateTime)}),
               VatStatusReportText(entity.StatusVat), registered ? kPositive : kNegative);
    };
    if (full) {
        status();
        row("Regon", entity.Regon);
        row("Pesel", entity.Pesel);
        row("Krs", entity.Krs);
    } else {
        row("Regon", entity.Regon);
        status();
    }
    row("ResidenceAddress", entity.ResidenceAddress);
    row("WorkingAddress", entity.WorkingAddress);
    if (full) {
        row("RegistrationLegalDate", ReportDate(entity.RegistrationLegalDate));
        row("RegistrationDenialDate", ReportDate(entity.RegistrationDenialDate));
        row("RegistrationDenialBasis", entity.RegistrationDenialBasis);
        row("RestorationDate", ReportDate(entity.RestorationDate));
        row("RestorationBasis", entity.RestorationBasis);
        row("RemovalDate", ReportDate(entity.RemovalDate));
        row("RemovalBasis", entity.RemovalBasis);
        EndTable();
        AddHeading(caption("AccountNumbers"));
        const TVatRegisterAccountNumbersList& accounts = *entity.AccountNumbers;
        if (accounts.GetCount() == 0) {
            AddEmptyList();
        } else {
            QStringList numbers;
            for (int i = 0; i < accounts.GetCount(); ++i)
                numbers.append(FormatNrb(accounts.GetItem(i)->Number));
            AddAccountNumbers(numbers);
            BeginTable();
            row("HasVirtualAccounts", YesNoWord(entity.HasVirtualAccounts));
            EndTable();
        }
        AddPersons(*entity.Representatives, caption("Representatives"), section);
        AddPersons(*entity.AuthorizedClerks, caption("AuthorizedClerks"), section);
        AddPersons(*entity.Partners, caption("Partners"), section);
        AddHeading(caption("RequestSettings"));
    } else {
        EndTable();
    }
    BeginTable();
    row("RequestId", report.RequestId);
    row("RequestDateTime", ReportDateTime(report.RequestDateTime));
    row("ReportingDate", GeneralDateTimeText(report.ReportingDate));
    row("Processor", ReportProcessorText());
    EndTable();
}

#pragma once

#include "TypesetterScriptBase.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace Vatregisterclient {
class TVatRegisterEntity;
class TVatRegisterEntityPerson;
class TVatRegisterEntityPersonsList;
struct TVatRegisterReport;
} // namespace Vatregisterclient

// The white-list reports in renderer markup and in HTML write the same rows, tables, headings
// and person lists in the same order; each form supplies the pieces.
class VatRegisterReportWriter
{
public:
    // Row flags.
    static constexpr std::uint8_t kImportant = 1;
    static constexpr std::uint8_t kPositive = 2;
    static constexpr std::uint8_t kNegative = 4;

    virtual ~VatRegisterReportWriter() = default;

    virtual void AddRow(const QString& caption, const QString& value, std::uint8_t flags) = 0;
    virtual void BeginTable() = 0;
    virtual void EndTable() = 0;
    virtual void AddPersons(const Vatregisterclient::TVatRegisterEntityPersonsList& persons,
                            const QString& heading, const char* section) = 0;
    // A heading between the tables.
    virtual void AddHeading(const QString& text) = 0;
    // The account numbers, already grouped, at least one.
    virtual void AddAccountNumbers(const QStringList& numbers) = 0;
    virtual TScriptLines& Output() = 0;

    // Writes everything below the title: the taxpayer's tables, for the full report also the
    // accounts and persons, and the request's table, ended.
    void WriteReport(const Vatregisterclient::TVatRegisterReport& report,
                     const Vatregisterclient::TVatRegisterEntity& entity, bool full);

protected:
    // The five rows of a person: the caption's key and the value.
    struct PersonRow
    {
        const char* Key;
        QString Value;
    };
    static std::array<PersonRow, 5>
    PersonRows(const Vatregisterclient::TVatRegisterEntityPerson& person);
    // "<p>" + the text of "EmptyList" + "</p>".
    void AddEmptyList();
};

inline constexpr char kBasicReportSection[] = "VATREGISTERCLIENTBASICREPORTSCRIPT";
inline constexpr char kFullReportSection[] = "VATREGISTERCLIENTFULLREPORTSCRIPT";

inline const char* VatRegisterReportSection(bool full)
{
    return full ? kFullReportSection : kBasicReportSection;
}

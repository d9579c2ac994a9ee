#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class UiServices;

namespace Dataexchange {
class TCsvExchangeItem;
class TCsvExchangeUtility;
} // namespace Dataexchange

// What the CSV window does, without its controls: the choices the user makes and the run of
// "Wykonaj" (check the input, write the format, select the columns, then export or import).
class CsvExchangeRun
{
public:
    enum class Separator
    {
        Comma,
        Semicolon,
        Tab,
        Other
    };
    enum class Direction
    {
        None = -1,
        Export = 0,
        Import = 1
    };
    enum class Outcome
    {
        Done,
        InputError,
        Stopped,
        ColumnsCorrected
    };
    struct Column
    {
        std::uint32_t Id = 0;
        bool Checked = false;
    };

    CsvExchangeRun(Dataexchange::TCsvExchangeUtility& utility, UiServices& ui);

    // Takes the separators, flags and charset from the utility, as the window shows them.
    void ReadFormat();
    // Chooses an item: forces the direction when it can go only one way, rebuilds the columns
    // in its possible order with its selected ones checked.
    void ChooseItem(int index);
    Dataexchange::TCsvExchangeItem* Item() const;
    bool CanChooseDirection() const;
    // Exchanges two rows; false when either is out of range.
    bool SwapColumns(int row, int other);
    // Runs "Wykonaj". Input errors and refusals are shown through the UiServices; errors of the
    // request protocol and of the file writing pass through.
    Outcome Execute();

    Direction OperationType = Direction::Export;
    int ImportModeIndex = -1; // no preselection: replacing everything is never a default
    Separator FieldSeparator = Separator::Comma;
    QString OtherSeparator = QStringLiteral(",");
    bool DecimalPoint = true; // "kropka"; false "przecinek"
    QString DateFormat = QStringLiteral("YYYY-MM-DD");
    std::uint8_t Charset = 12;
    bool HeadingRow = true;
    bool FlattenMultiLineText = true;
    bool ShowFile = false;
    QString FileName;
    std::vector<Column> Columns;

    // Which input an error was about, so that the window can focus it.
    enum class Focus
    {
        None,
        Columns,
        OtherSeparator,
        File,
        ImportMode
    } ErrorFocus = Focus::None;
    // Asked after an import, so that open lists show the new rows.
    std::function<void()> OnImported;

private:
    void WriteFormat();
    Outcome Export(Dataexchange::TCsvExchangeItem& item);
    Outcome Import(Dataexchange::TCsvExchangeItem& item);
    void Error(const QString& text, Focus focus);

    Dataexchange::TCsvExchangeUtility& FUtility;
    UiServices& FUi;
    int FItemIndex = -1;
};

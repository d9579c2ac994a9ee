#pragma once

#include "CalcPrintServices.h"
#include "CalcProgram.h"
#include "ScriptedUi.h"

#include <QString>

#include <vector>

// The calculators' test ground: the renderer and textcodec bound, a Polish locale, numbers with
// the locale's separators, the application printer writing A4 to a scratch PDF.
void SetUpCalcTests();

// A first base of a fixture whose members need the test ground when they are made.
struct CalcTestGround
{
    CalcTestGround() { SetUpCalcTests(); }
};

// The printing of a test: records what was printed, previewed and saved as PDF.
class QWidget;

class RecordingPrint : public CalcPrintServices
{
public:
    void Print(const TScriptLines& document) override { Printed.push_back(document); }
    int Preview(TScriptLines& document) override
    {
        Previewed.push_back(document);
        return PreviewResult;
    }
    void PrinterSetup(QWidget*) override { ++SetUps; }
    void SavePdf(const TScriptLines& document) override { Saved.push_back(document); }

    std::vector<TScriptLines> Printed;
    std::vector<TScriptLines> Saved;
    std::vector<TScriptLines> Previewed;
    int PreviewResult = 2;
    int SetUps = 0;
};

// A main window's surroundings with a scripted UI and recording printing; no about window.
struct TestCalcEnvironment
{
    TestCalcEnvironment();
    ScriptedUi Ui;
    RecordingPrint* Print; // owned by Environment
    CalcEnvironment Environment;
};

// The markup rendered by typeset.so into pdfFile (in a scratch folder); the text of the PDF by
// pdftotext -layout. A markup that is not saved, or a pdftotext that fails, fails the test.
QString RenderToPdfText(const TScriptLines& markup, const QString& pdfName);
// With LG_SCREENS_DIR set, a picture of the window (shown first) as <name>.png there.
void SaveScreen(QWidget& window, const QString& name);
// xmllint --noout over the markup: its complaints, empty when well formed.
QString XmllintErrors(const TScriptLines& markup);

#pragma once

#include "Languages.h"

#include <QByteArray>
#include <QString>

#include <vector>

class UiServices;

// The document languages of the sales printouts. Each is a language file of lingo.so in a shell
// of its own, registered in DocLanguages(); the one of code 0, embedded Polish, is the reference
// every other language is checked and repaired against.

// The embedded document languages: Polish (the reference), English, German, Dutch and the three
// user languages, which start from the Polish texts.
struct EmbeddedDocLanguage
{
    int Code;
    int ResId;
};
inline constexpr EmbeddedDocLanguage kEmbeddedDocLanguages[] = {
    {0, 20111}, {1, 20112}, {2, 20113}, {5, 20114}, {31, 20121}, {32, 20122}, {33, 20123}};
// GUI language parts with the loader's messages (section "INIT"): Polish, English.
inline constexpr int kDocLangMessagesPolish = 10702;
inline constexpr int kDocLangMessagesEnglish = 10703;

// The keys of the loader's messages in section "INIT" of those parts.
std::vector<const char*> DocLangMessageKeys();

// The embedded data of id (a document language or a message part); empty for any other id.
QByteArray InvoicingLanguageData(int id);
// Hands lingo.so the embedded data above, and the program's own for every other id.
void InstallInvoicingLanguageResources();

// The symbol of LanguageCodeToString for 0 to 8, "U1" to "U3" for 31 to 33, else empty.
QString LanguageCodeToStringEx(int code);

// The reference: the first document language of code 0; null when none is registered.
TLanguageRecord* GetReferentialRes();
inline TLanguageRecord* GetReferentialDocLangRes()
{
    return GetReferentialRes();
}

// Gives language's shell the reference's embedded text; the language keeps its file name.
// False when there is no reference or its text does not load.
bool RestoreDefaultDocLang(TLanguageRecord& language);

// What the two storage libraries check of a document language: the invoicing library also the
// country dictionary and the name and address placeholders of the drawer.
struct DocLangChecks
{
    bool CountriesAndDrawerTexts;
};
inline constexpr DocLangChecks kInvoicingDocLangChecks{true};
inline constexpr DocLangChecks kStockvaultDocLangChecks{false};

// Replaces every checked value of language that fails its rule by the reference's; true when
// anything was replaced. Changes the shell only; the active shell is the same afterwards.
bool VerifyStrictValues(TLanguageRecord& language, TLanguageRecord& reference,
                        const DocLangChecks& checks = kInvoicingDocLangChecks);
inline bool VerifyDocLangStrictValues(TLanguageRecord& language, TLanguageRecord& reference)
{
    return VerifyStrictValues(language, reference, kStockvaultDocLangChecks);
}

// The invoicing library's loader: registers a document language of code from the file, repairs
// it against the reference and writes a repaired, restored or missing file back (atomically);
// the user hears of it through ui, in the GUI language guiLanguage. Nothing is thrown: every
// path ends with a usable language registered and active.
namespace Fvlanguagesex {
void LoadDocLang(UiServices& ui, int guiLanguage, int code, const QString& fileName);
// In the GUI language of the process's invoicing settings.
void LoadDocLang(UiServices& ui, int code, const QString& fileName);
} // namespace Fvlanguagesex

// The sales-and-warehouse library's loader: the same repair in memory only, without messages.
namespace Wmlanguagesex {
void LoadDocLang(int code, const QString& fileName);
}

#pragma once

#include "DeclarationScript.h"

#include "Vat7Declarations.h"

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

// The renderer, the Polish texts and a Polish locale bound once; the application printer at A4
// portrait writing to a scratch file.
void SetUpVat7Printouts();

// A declaration of the form for March 2019 (or its first quarter) for a company whose name
// holds markup characters and a placeholder.
std::unique_ptr<Lgdataspace::Vat7Declaration> MakeVat7(const Vat7Form& form, bool quarterly);
// Every stored amount a distinct whole-złoty value, every flag set, names, phone, e-mail, five
// VAT-ZD notices and the fill date 5 March 2019.
void FillEveryField(Lgdataspace::Vat7Declaration& declaration);

// The texts by key; a key given twice fails the test.
QMap<QString, QString> ValueMap(const std::vector<TDeclarationValue>& values);
// The keys of a template's placeholders, in order.
QStringList TemplateKeys(const TScriptLines& lines);

// xmllint --noout over the markup; its complaint, empty when the markup is well formed.
QString XmllintErrors(const TScriptLines& markup);
// The markup rendered by typeset.so into a PDF file; the file's text by pdftotext -layout (no
// break spaces read as spaces).
QString RenderToPdfText(const TScriptLines& markup, const QString& pdfFile);

// A rectangle on a page, in millimetres from the page's top left corner; pages from 0.
struct PageRect
{
    int Page = 0;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
struct PdfWord
{
    PageRect Place;
    QString Text;
};
// The words of a PDF file with their places (pdftotext -bbox).
std::vector<PdfWord> PdfWords(const QString& pdfFile);
// The field box of every placeholder of a template as it lies on a page of the given width:
// the form box centred on the A4 page.
QMap<QString, PageRect> FieldBoxes(const TScriptLines& form, double pageWidthMm);
// True when the words of text stand one after another on one line inside the rectangle.
bool PrintedInside(const std::vector<PdfWord>& words, const QString& text, const PageRect& box);
// A file in a folder removed at exit, or in the folder LG_KEEP names, to look at the pages.
QString ScratchFile(const QString& name);

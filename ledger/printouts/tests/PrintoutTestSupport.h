#pragma once

#include "TypesetterScriptBase.h"

#include "Book.h"
#include "Currency.h"
#include "EwBook.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The printouts' test ground: the renderer, the Polish texts and a Polish locale bound once; the
// application printer at A4 portrait, writing to a temporary file; the company of the settings.
void SetUpPrintouts();

// xmllint --noout over the markup; the tool's complaint, empty when the markup is well formed.
QString XmllintErrors(const TScriptLines& markup);
// The markup rendered by typeset.so into a PDF file; the file's text by pdftotext -layout.
QString RenderToPdfText(const TScriptLines& markup, const QString& pdfFile);
// The values that the PDF's text does not hold on one line (no-break spaces read as spaces): a
// value broken by the renderer is split over lines there.
QStringList ValuesNotWhole(const QString& pdfText, const QStringList& values);
// The PDF's first page as a PNG beside it (for a look), at 100 dpi.
void SavePdfPicture(const QString& pdfFile);
// The markup as golden text: one line per markup line.
QByteArray GoldenText(const TScriptLines& markup);

// A book of one year with its company, every month open.
std::unique_ptr<Lgdataspace::TBook> MakeBook(int year);
Lgdataspace::TBookItem& AddBookEntry(Lgdataspace::TBookMonth& month, int account, double amount,
                                     const QString& description = QString());
std::unique_ptr<Lgdataspace::TEwBook> MakeEwBook(int year);

std::vector<QByteArray> LinesStartingWith(const TScriptLines& lines, const QByteArray& prefix);
// The texts of a markup line's cells (the contents of its text elements), entities unresolved.
QStringList CellTexts(const QByteArray& line);
// An amount as the printouts write it under the Polish locale.
Currency ParsePrintedAmount(const QString& text);

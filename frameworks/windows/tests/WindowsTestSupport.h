#pragma once

#include "PrintingServices.h"
#include "SignaturePrompts.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <utility>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;
class TSmartListView;

// Makes the embedded Polish texts the active language (once per process).
void LoadPolishTexts();
// Writes a picture of widget to the screenshot folder of the build, for a look by eye.
QString SaveScreenshot(QWidget& widget, const QString& name);
// The scripted answer to a save-file window: path and "open after saving" filled in, accepted.
std::function<int(QDialog&)> SaveFileAnswer(const QString& path, bool open);
// Replaces the edit's text as a user does: focus, select all, type key by key.
void TypeOver(QLineEdit& edit, const QString& text);
// The ways a user enters a grid's cell to type into it: a double click on it, a click and F2,
// a click and typing straight away.
enum class CellEntry
{
    DoubleClick,
    F2,
    Typing
};
// Enters list's cell by way, with the mouse where the cell is drawn, and types text key by key,
// each key to the widget that has the focus then, as the keyboard does.
void TypeIntoCell(TSmartListView& list, int row, int column, CellEntry way, const QString& text);
// Shows the tab page that holds edit.
void ShowPageOf(QLineEdit& edit);
// Clicks the row button of the list's row whose user action has this hint (or caption) with the
// mouse, where it is drawn; false when no such button is in view.
bool ClickRowButton(TSmartListView& list, int row, const QString& hint);
// The visible controls of field's window other than field that its note lies over (fields,
// buttons, captions, lists), by name and class; a cell's note may lie over the other cells of its
// grid.
QStringList CoveredBy(const QLabel& note, const QWidget& field);
// Whether note lies next to field (under it, above it, right or left of it, touching its edge, or
// farther along its row or column where no nearer place keeps the other values whole),
// whole inside their window; or, a window of its own, just outside the window's frame across from
// the field.
bool BesideItsField(const QLabel& note, const QWidget& field);
// What is wrong with where field's note shows, empty when nothing: it lies away from its field,
// reaches out of its window, lies over the field itself or hides any part of another field's value
// (ValueArea: an edit, a spin box, a combo box, a text box, a check box's mark and text). Over
// other controls (captions, buttons, frames) it may lie: where no place beside the field is free it
// covers them rather than push them aside.
QString NotePlaceFault(const QLabel& note, const QLineEdit& field);
// Stricter: what is wrong with the place of a shown note, empty when it is a child of its own
// window (NoteWindow), shows, and lies beside its field over no other control.
QString NoteOutOfPlace(const QLabel& note, const QWidget& field);
// The place of each visible widget of window within its parent (the notes of refused fields and
// the pages that scroll inside a panel excepted), and the window's own size: what a note must
// leave as it was.
using WidgetPlaces = std::map<const QWidget*, std::pair<QString, QRect>>;
WidgetPlaces PlacesIn(const QWidget& window);
// The widgets whose place differs between two looks at one window (those shown in both), each as
// its name, class and the two places.
QStringList MovedBetween(const WidgetPlaces& before, const WidgetPlaces& after);

// Records what the windows hand the printing services and answers from fields.
class FakePrinting : public PrintingServices
{
public:
    int PrintDocument(const TStringList& script, bool showProgress, int firstPage,
                      int lastPage) override;
    int PreviewDocument(const TStringList& script, bool showProgress, TPrintPreviewWnd* previewWnd,
                        bool precisePreview) override;
    bool SaveDocumentToPDF(const TStringList& script, const QByteArray& fileName,
                           TPDFParams& params, bool showProgress) override;
    void InitPDFParams(TPDFParams& params) override { params = TPDFParams(); }
    void InitPDFParamsFromPrinter(TPDFParams& params) override;
    void SignPDF(TPDFSignatureParams& params) override;
    void PrinterSetup() override { Calls << QStringLiteral("setup"); }

    QStringList Calls;
    QStringList LastScript;
    int PreviewResult = 2;
    std::deque<QByteArray> SavePaths; // empty path: the user cancels
    QString SignError;                // non-empty: SignPDF throws it
    TPDFParams LastParams;
    TPDFSignatureParams LastSignature;
    bool LastPrecise = false;
};

class FakeSignaturePrompts : public SignaturePrompts
{
public:
    bool AskSignature(Signature& signature) override;
    bool AskCertificatePassword(QString& password) override;

    bool SignatureOK = true;
    Signature Given{QStringLiteral(" /certs/Firma.p12 "), QStringLiteral("Zatwierdzenie"),
                    QStringLiteral("Kraków"), QStringLiteral("biuro@example.com")};
    std::deque<QString> Passwords; // empty text: cancelled
    int SignatureAsked = 0;
    int PasswordAsked = 0;
};

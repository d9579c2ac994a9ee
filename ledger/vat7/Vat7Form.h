#pragma once

#include "Vat7Forms.h"

#include "ObjectBaseWndEx.h"

#include <functional>

class QTabWidget;
class QWidget;
class TCalendarWnd;
class TCompanyFrame;
class TMySettings;
class Vat7AmountsFrame;
class Vat7OthersFrame;

namespace Lgdataspace {
class Vat7Declaration;
}

// The VAT-7 / VAT-7K declaration window of one form: the taxpayer and the four pages of a
// declaration the caller made and owns. It stores nothing; printing and PDF ask the three
// position checks first, and a print that went through remembers the signatory.
class Vat7Wnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    Vat7Wnd(const Vat7Form& form, UiServices& ui, PrintingServices& printing,
            SignaturePrompts& signature, TCalendarWnd& calendar, TMySettings& settings,
            QWidget* parent = nullptr);
    ~Vat7Wnd() override;

    const Vat7Form& Form() const { return FForm; }

    void ShowObject(bool initial) override;
    void MakePrintScript(TStringList& script) override;
    void Print(bool saveFirst, bool reload) override;
    void SaveAsPDF(bool saveFirst, bool reload, bool asGraphics, bool sign, bool forEmail) override;
    virtual void FrameChanged(QWidget* sender);
    // Forgets the declaration in the window and its pages, before its owner destroys it.
    void ReleaseDeclaration();

    void BPrinterClick();
    void BPreviewClick();
    void BPrintClick();
    void BPDFClick();

    // Whether the printer's paper is at least A4; the program's printer unless replaced.
    std::function<bool()> PaperIsA4;

    Lgdataspace::Vat7Declaration* FDeclaration = nullptr;
    QTabWidget* PGC;
    TCompanyFrame* CompanyFrame;
    Vat7AmountsFrame* OutputTaxFrame;
    Vat7AmountsFrame* InputTaxFrame;
    Vat7AmountsFrame* PayableTaxFrame;
    Vat7OthersFrame* OthersFrame;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPDF;

protected:
    bool WriteControls(bool validate) override;
    bool event(QEvent* e) override;

private:
    // Runs one of the printing buttons: errors reach the user, a print that went through keeps
    // the signatory.
    void RunPrinting(const std::function<void()>& action);

    const Vat7Form& FForm;
    TMySettings& FSettings;
};

template <Vat7Version V> class Vat7WndOf : public Vat7Wnd
{
public:
    Vat7WndOf(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
              TCalendarWnd& calendar, TMySettings& settings, QWidget* parent = nullptr)
        : Vat7Wnd(Vat7FormOf(V), ui, printing, signature, calendar, settings, parent)
    {}
};

using TVat7Wnd = Vat7WndOf<Vat7Version::Oldest>;
using TVat7_v15Wnd = Vat7WndOf<Vat7Version::V15>;
using TVat7_v16Wnd = Vat7WndOf<Vat7Version::V16>;
using TVat7_v17Wnd = Vat7WndOf<Vat7Version::V17>;
using TVat7_v18Wnd = Vat7WndOf<Vat7Version::V18>;

#pragma once

#include "BaseForm.h"
#include "JpkV7Gui.h"

class JpkV7AmountsFrame;
class JpkV7OthersFrame;
class JpkV7PageFrame;
class JpkV7PayableTaxFrame;
class QPushButton;
class QTabWidget;
class QWidget;

// "JPK-V7M/K - Deklaracja VAT-7/K": the declaration part of a JPK_V7 file on four pages, edited
// after the record builder has computed it. Every change is written into the declaration at
// once by its page; "Dalej >>" goes on only with "Pouczenia" ticked. One window per schema
// version (the named classes below).
class JpkV7DeclarationWnd : public TBaseForm, public JpkV7DeclarationView
{
public:
    JpkV7DeclarationWnd(JpkV7Schema schema, UiServices& ui, QWidget* parent = nullptr);
    ~JpkV7DeclarationWnd() override;

    virtual void OnFrameChanged(JpkV7PageFrame* frame);
    void SetDeclaration(TXsdElement* declaration) override;
    void LoadValues() override;
    bool StoreValues(bool skipCheck) override;
    int ShowModal(QWidget* parent) override;

    void BCreateClick();
    void BCancelClick();
    // Esc and the title bar's close answer "Anuluj".
    void reject() override { BCancelClick(); }

    QTabWidget* PGC;
    QWidget* TSOutputTax;
    QWidget* TSInputTax;
    QWidget* TSPayableTax;
    QWidget* TSOthers;
    QPushButton* BCancel;
    QPushButton* BCreate;
    JpkV7AmountsFrame* OutputTaxFrame;
    JpkV7AmountsFrame* InputTaxFrame;
    JpkV7PayableTaxFrame* PayableTaxFrame;
    JpkV7OthersFrame* OthersFrame;
    TXsdElement* Declaration = nullptr; // not owned

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Turns to the page that shows the position.
    void ShowPageOfPosition(const char* position);
    JpkV7PageFrame* Frames(int index) const;
    UiServices& FUi;
};

template <JpkV7Schema S> class JpkV7DeclarationWndOf : public JpkV7DeclarationWnd
{
public:
    explicit JpkV7DeclarationWndOf(UiServices& ui, QWidget* parent = nullptr)
        : JpkV7DeclarationWnd(S, ui, parent)
    {}
};

using TJpkV7_v1_0_DeclarationWnd = JpkV7DeclarationWndOf<JpkV7Schema::V1>;
using TJpkV7_v2_0_DeclarationWnd = JpkV7DeclarationWndOf<JpkV7Schema::V2>;
using TJpkV7_v3_0_DeclarationWnd = JpkV7DeclarationWndOf<JpkV7Schema::V3>;

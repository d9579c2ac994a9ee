#pragma once

#include "FollowingHandler.h"
#include "Vat7Forms.h"

#include <QFrame>

#include <functional>
#include <map>

class QLineEdit;

namespace Lgdataspace {
class Vat7Declaration;
}

// An amount page of the VAT-7 window (output tax, input tax or payable tax) of one form: one
// edit per position, named EFld and the position; computed positions are read-only and follow
// every change.
class Vat7AmountsFrame : public QFrame
{
    Q_OBJECT
public:
    Vat7AmountsFrame(const Vat7Form& form, Vat7Page page, QWidget* parent = nullptr);

    // Every amount into its edit; with all false an edit with the focus or with a refused text
    // keeps what is typed.
    virtual void ShowValues(bool all);
    // Every editable amount from its edit's taken text, in whole złoty.
    virtual void StoreValues();
    // The change handler of every editable edit.
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<Vat7AmountsFrame> EditChange{this, &Vat7AmountsFrame::FollowEditChange};
    void FollowEditChange();

    QLineEdit* Edit(int position) const;

    Lgdataspace::Vat7Declaration* FDeclaration = nullptr;
    bool FUpdating = false;
    std::function<void(QWidget* sender)> FOnChange;

private:
    const Vat7Form& FForm;
    std::vector<int> FEditable;
    std::vector<int> FComputed;
    std::map<int, QLineEdit*> FEdits;
};

// The page classes by their names.
template <Vat7Version V, Vat7Page P> class Vat7AmountsFrameOf : public Vat7AmountsFrame
{
public:
    explicit Vat7AmountsFrameOf(QWidget* parent = nullptr)
        : Vat7AmountsFrame(Vat7FormOf(V), P, parent)
    {}
};

using TVat7OutputTaxFrame = Vat7AmountsFrameOf<Vat7Version::Oldest, Vat7Page::OutputTax>;
using TVat7_v15OutputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V15, Vat7Page::OutputTax>;
using TVat7_v16OutputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V16, Vat7Page::OutputTax>;
using TVat7_v17OutputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V17, Vat7Page::OutputTax>;
using TVat7_v18OutputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V18, Vat7Page::OutputTax>;
using TVat7InputTaxFrame = Vat7AmountsFrameOf<Vat7Version::Oldest, Vat7Page::InputTax>;
using TVat7_v15InputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V15, Vat7Page::InputTax>;
using TVat7_v16InputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V16, Vat7Page::InputTax>;
using TVat7_v17InputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V17, Vat7Page::InputTax>;
using TVat7_v18InputTaxFrame = Vat7AmountsFrameOf<Vat7Version::V18, Vat7Page::InputTax>;
using TVat7PayableTaxFrame = Vat7AmountsFrameOf<Vat7Version::Oldest, Vat7Page::PayableTax>;
using TVat7_v15PayableTaxFrame = Vat7AmountsFrameOf<Vat7Version::V15, Vat7Page::PayableTax>;
using TVat7_v16PayableTaxFrame = Vat7AmountsFrameOf<Vat7Version::V16, Vat7Page::PayableTax>;
using TVat7_v17PayableTaxFrame = Vat7AmountsFrameOf<Vat7Version::V17, Vat7Page::PayableTax>;
using TVat7_v18PayableTaxFrame = Vat7AmountsFrameOf<Vat7Version::V18, Vat7Page::PayableTax>;

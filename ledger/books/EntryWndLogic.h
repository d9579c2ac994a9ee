#pragma once

#include "DataObject.h"

#include <QString>

#include <cstdint>
#include <memory>

class BookWindowServices;
class UiServices;

namespace Lgdataspace {
class TCompany;
class TCustomer;
} // namespace Lgdataspace

// What the editors of a book entry and of a lump-sum entry share without their windows.

// The controls both editors show, as they hold them.
struct EntryEditorValues
{
    QString ItemPos;
    QString DocumentSeqNo;
    QString KsefNo;
    QString Remarks;
    bool SelectedPartnerOnly = false;
    std::uint32_t Partner = 0;
    bool SkipFromHealth = false;
    bool UndefinedCustomer = false;
};

struct EntryEditorStates
{
    bool SelectedPartnerOnlyVisible = false;
    bool PartnersVisible = false;
    bool Customer = true;
    bool SkipFromHealth = true;
    bool VatVisible = true;
    bool Save = true; // also "Zapisz jako szablon..."
};

// The entry handed in, the copy that gives it back its values when the editor is cancelled,
// whether its month is closed, the states both editors set alike and the steps after the values
// are written: the checks with their questions, then the contractor auto-save.
class EntryWndLogic
{
public:
    virtual ~EntryWndLogic();

    // Closing other than by "Zapisz": the entry gets back what it held when loaded.
    void RestoreItem();
    // The window's caption, marked for an entry of a closed month.
    QString Caption() const;
    bool ReadOnly() const { return FReadOnly; }
    UiServices& Ui() const { return FUi; }
    // The company of the entry's record, none before an entry is loaded.
    virtual Lgdataspace::TCompany* Company() const = 0;
    bool HasPartners() const;

protected:
    // caption: the window's caption for an entry that may change.
    EntryWndLogic(BookWindowServices& services, UiServices& ui, const QString& caption);

    // Starts on entry; readOnly: its month is not open. With takeCopy a copy of entry, replacing
    // the one kept before, restores it on cancel.
    template <typename EntryClass> void Load(EntryClass& entry, bool readOnly, bool takeCopy)
    {
        std::unique_ptr<EntryClass> copy;
        if (takeCopy) {
            copy = std::make_unique<EntryClass>();
            copy->Assign(entry);
        }
        Start(entry, readOnly, std::move(copy));
    }
    // The shared values as entry holds them; EntryClass is a book or a lump-sum entry.
    template <typename EntryClass>
    static void ReadShared(const EntryClass& entry, EntryEditorValues& values)
    {
        const std::int32_t pos = entry.ItemPos.GetValue();
        values.ItemPos = pos == 0 ? QString() : QString::number(pos);
        values.DocumentSeqNo = entry.DocumentSeqNo.GetValue();
        values.KsefNo = entry.KsefNo.GetValue();
        values.Remarks = entry.Remarks.GetValue();
        values.SelectedPartnerOnly = entry.SelectedPartnerOnly.GetValue();
        values.Partner = entry.Partner.GetValue();
        values.SkipFromHealth = entry.SkipFromHealth.GetValue();
        values.UndefinedCustomer = entry.UndefinedCustomer.GetValue();
    }
    TBasicDataObject* Entry() const { return FEntry; }
    // Whether values may be written: an entry is loaded and, when they are to be validated, it
    // may change.
    bool MayStore(bool validate) const;
    // After the values are written: true without validate; else the checks (false at the first
    // refusal), then the contractor auto-save.
    bool Checked(bool validate, Lgdataspace::TCustomer* customer, bool undefinedCustomer);
    virtual bool RunChecks() = 0;
    // A Yes/No question: true for Yes.
    bool Ask(const QString& text) const;
    // The states alike in both editors; SkipFromHealth stays each kind's.
    EntryEditorStates SharedStates(const EntryEditorValues& values, bool vatTaxable) const;

    BookWindowServices& FServices;
    UiServices& FUi;

private:
    void Start(TBasicDataObject& entry, bool readOnly, std::unique_ptr<TBasicDataObject> copy);

    TBasicDataObject* FEntry = nullptr;
    std::unique_ptr<TBasicDataObject> FBackup;
    bool FReadOnly = false;
    QString FCaption;
};

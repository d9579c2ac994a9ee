#pragma once

#include "EntryWnd.h"
#include "EwBookItemWndLogic.h"
#include "FollowingHandler.h"

#include <functional>
#include <memory>

class BookWindowServices;
class LumpSumAmountEdits;
class TTDateFrame;

namespace Lgdataspace {
class TEwBookItem;
}

// The modal editor of one entry of the lump-sum revenue record. It changes the entry it is
// handed and keeps a copy to restore it on cancel; storing the record is the caller's task.
class TEwBookItemWnd : public EntryWnd
{
    Q_OBJECT
public:
    TEwBookItemWnd(BookWindowServices& services, UiServices& ui, TCalendarWnd& calendar,
                   QWidget* parent = nullptr);
    ~TEwBookItemWnd() override;

    // Loads the entry, shows the window modally over parent and tells whether the entry now
    // holds the confirmed values.
    bool Edit(Lgdataspace::TEwBookItem& entry, QWidget* parent);

    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TEwBookItemWnd> UpdateControlStates{
        this, &TEwBookItemWnd::FollowUpdateControlStates};
    void FollowUpdateControlStates();
    virtual void RevenueDateChanged();
    virtual void StoreForVatFrame();
    virtual void LoadControls(bool keepBackup);

    void CBSelectedPartnerOnlyClick();
    void CBSkipFromBookClick();
    void BSaveAsTemplateClick();

    // The template editor for an entry saved as a template; installed by the program.
    std::function<void(Lgdataspace::TEwBookItem& entry, QWidget* parent)> SaveAsTemplate;

    Lgdataspace::TEwBookItem* Entry = nullptr; // not owned

    QGroupBox* GBBooking;
    TTDateFrame* RevenueDateFrame;
    TTDateFrame* BookingDateFrame;
    QCheckBox* CBSkipFromBook;
    QGroupBox* GBTemplates;
    std::unique_ptr<LumpSumAmountEdits> AmountEdits;

protected:
    bool WriteEntry(bool validate) override;
    void ShowStates() override { UpdateControlStates(); }
    bool WriteKsefNo(const QString& trimmed) override;

private:
    EwBookItemEditorValues ReadControls() const;
    void ShowValues(const EwBookItemEditorValues& values);

    EwBookItemWndLogic FLogic;
};

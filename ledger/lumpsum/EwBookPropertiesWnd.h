#pragma once

#include "BookPropertiesBaseWnd.h"

class TEwBookFrame;

namespace Lgdataspace {
class TEwBook;
}

// The dialog in which a lump-sum record is created or its settings changed: the record's
// settings, the taxpayer's data kept in it and the partners of a partnership. It stores nothing
// in the ledger; on OK the record's objects hold the input and the company data may go to the
// settings; on cancel, also by Escape or the close box, the company is restored.
class TEwBookPropertiesWnd : public BookPropertiesBaseWnd
{
    Q_OBJECT
public:
    // The calendar and the partner window are the program's; they outlive the dialog.
    TEwBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar, TPartnerWnd& partnerWnd,
                         QWidget* parent = nullptr);
    ~TEwBookPropertiesWnd() override;

    void UpdateControlStates() { UpdatePages(); }
    void Prepare() { LoadRecord(); }

    Lgdataspace::TEwBook* Book = nullptr; // not owned

    QWidget* TSEwBook;
    TEwBookFrame* EwBookFrame;

protected:
    TBasicDataObject* Record() const override;
    Lgdataspace::TCompany* RecordCompany() const override;
    void LoadRecordPage() override;
    void StoreRecordPage() override;
    QString RecordPageError() const override;
    void reject() override;
};

#pragma once

#include "BookPropertiesBaseWnd.h"

class TBookFrame;

namespace Lgdataspace {
class TBook;
}

// The dialog in which a book is created or its settings changed: the book's settings, the
// taxpayer's data kept in the book and the partners of a partnership. It stores nothing in the
// ledger; on OK the book's objects hold the input, and the company data may go to the settings.
class TBookPropertiesWnd : public BookPropertiesBaseWnd
{
    Q_OBJECT
public:
    // The calendar and the partner window are the program's; they outlive the dialog.
    TBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar, TPartnerWnd& partnerWnd,
                       QWidget* parent = nullptr);
    ~TBookPropertiesWnd() override;

    void UpdateControls() { UpdatePages(); }
    void Initialise() { LoadRecord(); }

    Lgdataspace::TBook* FBook = nullptr; // not owned

    QWidget* TSBook;
    TBookFrame* BookFrame;

protected:
    TBasicDataObject* Record() const override;
    Lgdataspace::TCompany* RecordCompany() const override;
    void LoadRecordPage() override;
    void StoreRecordPage() override;
    QString RecordPageError() const override;
};

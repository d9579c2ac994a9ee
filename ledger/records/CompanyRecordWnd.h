#pragma once

#include "ObjectBaseWndEx.h"

#include <QStringList>

class RecordListFrame;

// The base of the windows of the records (fixed assets, equipment, payroll, cash registers) whose
// objects are edited in windows of their own. What such a window accepts, and what the list adds,
// deletes or moves, is stored at once, so that closing the record can never drop it; closing
// other than with "Zapisz" asks only when a change could not be stored, naming it, and keeps it
// unless the user says otherwise. Enter opens a list's row and never presses a button by default.
class TCompanyRecordWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    TCompanyRecordWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                      QWidget* parent = nullptr);

    void UpdateControls(int mode) override;
    void done(int result) override;
    // The changes not stored yet, as the question names them.
    const QStringList& UnsavedChanges() const { return FUnsaved; }

protected:
    // The list whose changes are stored as they happen; each derived window names its own. The
    // window opens with the focus in it, so that Enter opens its highlighted row.
    void StoreChangesOf(RecordListFrame& list);
    void showEvent(QShowEvent* event) override;
    // Stores the whole record at once for a change of its list, named as the question names it.
    void StoreChange(const QString& change);
    // The window's own fields edited since the record was loaded or last stored, as the question
    // names them; they go with the next store.
    virtual QStringList FieldChanges() const { return {}; }

private:
    QStringList FUnsaved;
    RecordListFrame* FList = nullptr; // a child of the window
};

#pragma once

#include "FollowingHandler.h"
#include "Vat7Forms.h"

#include <QFrame>

#include <functional>
#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TCalendarWnd;
class TMySettings;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class Vat7Declaration;
}

// The "Inne" page of the VAT-7 window of one form: the additional information, the attachments
// and the signatory. Check boxes, the count and the date store at once; the texts store with
// the page's next store (the form of version 16 on every change of them, the oldest form when
// the user goes into one of them).
class Vat7OthersFrame : public QFrame
{
    Q_OBJECT
public:
    Vat7OthersFrame(const Vat7Form& form, UiServices& ui, TCalendarWnd& calendar,
                    QWidget* parent = nullptr);

    virtual void UpdateEnabledState();
    // Stored at each change, the declaration follows the typing: a field that holds a refused text
    // (the fill date) leaves its last taken value, and no key stops.
    const TFollowingHandler<Vat7OthersFrame> ValuesChanged{this,
                                                           &Vat7OthersFrame::FollowValuesChanged};
    void FollowValuesChanged();
    virtual void ShowValues();
    virtual void StoreValues();
    // The signatory into the settings (the e-mail only where the form has one).
    virtual void SaveSignatory(TMySettings& settings);

    QCheckBox* CheckBox(int position) const;
    // Null where the form has no such field.
    QLineEdit* TextEdit(Vat7FieldKind kind) const;

    QSpinBox* UDCount = nullptr;
    QLabel* LCount = nullptr;
    TTDateFrame* DateFrame = nullptr;

    Lgdataspace::Vat7Declaration* FDeclaration = nullptr;
    bool FUpdating = false;
    std::function<void(QWidget* sender)> FOnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Vat7Form& FForm;
    std::map<int, QCheckBox*> FCheckBoxes;
    std::map<const QObject*, QCheckBox*> FCaptionBoxes;
    std::map<Vat7FieldKind, QLineEdit*> FTexts;
    QCheckBox* FVatZd = nullptr;
};

template <Vat7Version V> class Vat7OthersFrameOf : public Vat7OthersFrame
{
public:
    Vat7OthersFrameOf(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr)
        : Vat7OthersFrame(Vat7FormOf(V), ui, calendar, parent)
    {}
};

using TVat7OthersFrame = Vat7OthersFrameOf<Vat7Version::Oldest>;
using TVat7_v15OthersFrame = Vat7OthersFrameOf<Vat7Version::V15>;
using TVat7_v16OthersFrame = Vat7OthersFrameOf<Vat7Version::V16>;
using TVat7_v17OthersFrame = Vat7OthersFrameOf<Vat7Version::V17>;
using TVat7_v18OthersFrame = Vat7OthersFrameOf<Vat7Version::V18>;

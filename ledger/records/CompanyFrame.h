#pragma once

#include <QFrame>

#include <functional>
#include <map>

class QLabel;
class QLineEdit;
class QRadioButton;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class TCompany;
}

// The taxpayer: a natural person or a partnership, with identifiers and address. The owner
// hands over the company, loads it and has the frame store it back; nothing is validated here.
class TCompanyFrame : public QFrame
{
    Q_OBJECT
public:
    TCompanyFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual bool IsPartnership() const;
    virtual void LoadFromObject();
    virtual void SaveToObject();
    void RBPartnershipClick();
    void FrameEnter();

    // By property id, as named in the company's edits table.
    QLineEdit* Edit(unsigned propertyId) const { return FEdits.at(propertyId); }
    QLabel* Label(unsigned propertyId) const { return FLabels.at(propertyId); }

    QRadioButton* RBPerson;
    QRadioButton* RBPartnership;
    TTDateFrame* BirthDateFrame;
    QLabel* LBirthDate;

    Lgdataspace::TCompany* FCompany = nullptr; // not owned
    bool FLoading = false;
    bool FNameAlwaysEditable = false;
    std::function<void(TCompanyFrame* sender)> OnLegalFormChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::map<unsigned, QLineEdit*> FEdits;
    std::map<unsigned, QLabel*> FLabels;
};

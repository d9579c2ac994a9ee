/*
 * Collects the data for a VIES request and closes with 1 once they pass the checks. The getters
 * and setters translate between controls and plain values: country ids become codes, numbers are
 * trimmed. BCheckClick gathers the values, hands them to CheckViesRequest, writes tidied numbers
 * back and then moves the focus or closes. The caller can fill the window through the setters
 * before showing it and read the getters afterwards.
 */
#include "ViesClientRequestWnd.h"

#include "NamedControls.h"
#include "TextTrim.h"
#include "ViesClientCountryCodeFrame.h"
#include "ViesClientRequestRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TViesClientRequestWnd::TViesClientRequestWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"ViesClientRequestWnd"_s);
    setWindowTitle(u"Potwierdzenie numeru VAT (VIES)"_s);
    SetDynamicPopup(true);
    Bevel1 = NewNamed<QFrame>(u"Bevel1"_s, this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    BCancel = NamedButton(this, u"BCancel"_s, u"Anuluj"_s);
    BCheck = NamedButton(this, u"BCheck"_s, u"Weryfikuj"_s);
    // Enter in one of the number fields starts the check.
    BCheck->setDefault(true);
    LVatNumber = NamedLabel(this, u"LVatNumber"_s, u"Numer VAT:"_s);
    EVatNumber = NamedEdit(this, u"EVatNumber"_s);
    CBApproxMode =
        NewNamed<QCheckBox>(u"CBApproxMode"_s, u"Prześlij również dane pytającego:"_s, this);
    LRequesterVatNumber = NamedLabel(this, u"LRequesterVatNumber"_s, u"Numer VAT:"_s);
    ERequesterVatNumber = NamedEdit(this, u"ERequesterVatNumber"_s);
    LCountryCode = NamedLabel(this, u"LCountryCode"_s, u"Kraj:"_s);
    CountryCodeFrame = Named(new TViesClientCountryCodeFrame(this), u"CountryCodeFrame"_s);
    LRequesterCountryCode = NamedLabel(this, u"LRequesterCountryCode"_s, u"Kraj:"_s);
    RequesterCountryCodeFrame =
        Named(new TViesClientCountryCodeFrame(this), u"RequesterCountryCodeFrame"_s);
    // The buddy is the combo box inside the frame, the control that the caption names.
    LCountryCode->setBuddy(CountryCodeFrame->CBDictionary);
    LVatNumber->setBuddy(EVatNumber);
    LRequesterCountryCode->setBuddy(RequesterCountryCodeFrame->CBDictionary);
    LRequesterVatNumber->setBuddy(ERequesterVatNumber);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnMinimumWidth(1, 200);
    grid->addWidget(LCountryCode, 0, 0);
    grid->addWidget(CountryCodeFrame, 0, 1);
    grid->addWidget(LVatNumber, 1, 0);
    grid->addWidget(EVatNumber, 1, 1);
    grid->addWidget(CBApproxMode, 2, 0, 1, 2);
    grid->addWidget(LRequesterCountryCode, 3, 0);
    grid->addWidget(RequesterCountryCodeFrame, 3, 1);
    grid->addWidget(LRequesterVatNumber, 4, 0);
    grid->addWidget(ERequesterVatNumber, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BCheck);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    // The window takes the size its content asks for and the user cannot resize it; it follows
    // when the content's size hint changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The clicked signal comes from the user only, not from setChecked. Code that ticks the box on
    // a visible window must call UpdateControls itself.
    connect(CBApproxMode, &QCheckBox::clicked, this, &TViesClientRequestWnd::CBApproxModeClick);
    connect(BCheck, &QPushButton::clicked, this, &TViesClientRequestWnd::BCheckClick);
    connect(BCancel, &QPushButton::clicked, this, &TViesClientRequestWnd::BCancelClick);
    UpdateControls();
}

// Disabling does not clear: the requester's values stay, the getters still return them, and they
// are back when the box is ticked again.
void TViesClientRequestWnd::UpdateControls()
{
    const bool approx = CBApproxMode->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LRequesterCountryCode, RequesterCountryCodeFrame,
                                         LRequesterVatNumber, ERequesterVatNumber})
        w->setEnabled(approx);
}

// The empty entry has id 0, which no country uses, so it gives an empty code.
QString TViesClientRequestWnd::GetCountryCode() const
{
    return CountryCodeFrame->IdToCode(CountryCodeFrame->GetValue());
}

// A code that is not listed exactly gives id 0 and so selects "---": "de" does, and so does "GR",
// as Greece is listed as "EL".
void TViesClientRequestWnd::SetCountryCode(const QString& code)
{
    CountryCodeFrame->SetValue(CountryCodeFrame->CodeToId(code));
}

QString TViesClientRequestWnd::GetVatNumber() const
{
    return TrimmedText(EVatNumber->text());
}

// Trimmed here as well as in the getter, so the field shows exactly what GetVatNumber returns.
void TViesClientRequestWnd::SetVatNumber(const QString& number)
{
    EVatNumber->setText(TrimmedText(number));
}

bool TViesClientRequestWnd::IsApproxMode() const
{
    return CBApproxMode->isChecked();
}

QString TViesClientRequestWnd::GetRequesterCountryCode() const
{
    return RequesterCountryCodeFrame->IdToCode(RequesterCountryCodeFrame->GetValue());
}

void TViesClientRequestWnd::SetRequesterCountryCode(const QString& code)
{
    RequesterCountryCodeFrame->SetValue(RequesterCountryCodeFrame->CodeToId(code));
}

QString TViesClientRequestWnd::GetRequesterVatNumber() const
{
    return TrimmedText(ERequesterVatNumber->text());
}

void TViesClientRequestWnd::SetRequesterVatNumber(const QString& number)
{
    ERequesterVatNumber->setText(TrimmedText(number));
}

// The base class goes first; then both lists are filled again, since their texts follow the
// language.
void TViesClientRequestWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    CountryCodeFrame->Reload(true);
    RequesterCountryCodeFrame->Reload(true);
}

void TViesClientRequestWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The box may have been ticked by code since the constructor ran, so the requester's controls
    // are brought into line at each showing.
    UpdateControls();
    CountryCodeFrame->setFocus();
}

void TViesClientRequestWnd::BCheckClick()
{
    // The values must stand in the order in which ViesRequestFields declares its members. Four of
    // the five are strings, so swapping two of them would still compile.
    ViesRequestFields fields{GetCountryCode(), GetVatNumber(), IsApproxMode(),
                             GetRequesterCountryCode(), GetRequesterVatNumber()};
    const ViesRequestCheck check = CheckViesRequest(fields, FUi);
    // What the questions cleaned stays in the window, also after Cancel.
    if (fields.VatNumber != GetVatNumber())
        SetVatNumber(fields.VatNumber);
    // Written back only when changed, because setText would move the cursor and drop the field's
    // undo history.
    if (fields.RequesterVatNumber != GetRequesterVatNumber())
        SetRequesterVatNumber(fields.RequesterVatNumber);
    // The focus moves after the message boxes have closed. None covers both an accepted request
    // and a cancelled question, and leaves the focus alone.
    switch (check.Focus) {
    case ViesRequestField::CountryCode:
        CountryCodeFrame->setFocus();
        break;
    case ViesRequestField::VatNumber:
        EVatNumber->setFocus();
        break;
    case ViesRequestField::RequesterCountryCode:
        RequesterCountryCodeFrame->setFocus();
        break;
    case ViesRequestField::RequesterVatNumber:
        ERequesterVatNumber->setFocus();
        break;
    case ViesRequestField::None:
        break;
    }
    // Otherwise the window stays open for correction; Cancel closes it with 2.
    if (check.Accepted)
        done(1);
}

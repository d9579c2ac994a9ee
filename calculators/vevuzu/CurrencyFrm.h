#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QLineEdit;
class QToolButton;
class TCurrencySelectWnd;
class UiServices;

// The chosen currency's ISO code with the button that opens the picker.
class TCurrencyFrame : public QWidget
{
    Q_OBJECT
public:
    TCurrencyFrame(UiServices& ui, TCurrencySelectWnd& picker, QWidget* parent = nullptr);

    void SetCurrency(std::uint32_t id);
    std::uint32_t CurrencyId() const { return FCurrencyId; }
    void SetEnabled(bool enabled);
    void SBChangeClick();

    // After the user confirmed a currency in the picker.
    std::function<void(TCurrencyFrame&)> FOnChange;

private:
    UiServices& FUi;
    TCurrencySelectWnd& FPicker;
    std::uint32_t FCurrencyId = 0;
    QLineEdit* FISO = nullptr;
    QToolButton* FChange = nullptr;
};

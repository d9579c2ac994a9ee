#pragma once

#include "BaseForm.h"

#include <cstdint>

class QLabel;

// Base of the program's own message windows: an icon and a word-wrapped message above a panel
// of buttons. The window's width is its own; the height follows the message.
class TCustomMessageWndBase : public TBaseForm
{
    Q_OBJECT
public:
    // The system's predefined icons.
    static constexpr std::uint16_t kIconError = 32513;
    static constexpr std::uint16_t kIconQuestion = 32514;
    static constexpr std::uint16_t kIconWarning = 32515;
    static constexpr std::uint16_t kIconInformation = 32516;

    explicit TCustomMessageWndBase(QWidget* parent = nullptr);

    virtual void SetMessage(const QString& message);
    virtual void SetIconResID(std::uint16_t iconId);
    const QString& Message() const { return FMessage; }
    std::uint16_t IconResID() const { return FIconResID; }
    // Shows the window modally owned by parent; the owner is removed afterwards, also when the
    // modal loop ends by an exception. Returns the modal result.
    int Display(QWidget* parent);

    QWidget* MessagePanel() const { return FMessagePanel; }
    QWidget* ButtonsPanel() const { return FButtonsPanel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout();

    QLabel* FIconImage = nullptr;
    QWidget* FMessagePanel = nullptr;
    QWidget* FButtonsPanel = nullptr;
    QLabel* FMessageLabel = nullptr;
    QString FMessage;
    std::uint16_t FIconResID = 0;
    bool FLayingOut = false;
};

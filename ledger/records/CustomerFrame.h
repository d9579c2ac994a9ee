#pragma once

#include <QFrame>

#include <cstdint>
#include <functional>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace Lgdataspace {
class TCustomer;
}

// The contractor of an entry: name, address and tax id, with picking from the dictionary and
// the white-list and VIES look-ups. The entry owns the contractor; the frame only shows it.
class TCustomerFrame : public QFrame
{
    Q_OBJECT
public:
    // The dictionary picker: searches by column (202 name, 204 tax id) and gives the picked
    // contractor's id, 0 when the user cancels. Empty while no picker exists.
    using TPicker = std::function<std::uint32_t(std::uint32_t column, QWidget* parent)>;

    explicit TCustomerFrame(QWidget* parent = nullptr);

    virtual void PickCustomer(std::uint32_t column);
    virtual void UpdateControls() {}
    virtual void LoadFromObject();
    virtual void SaveToObject();
    void SetEnabled(bool value);
    void FrameEnter();
    void SBNameClick() { PickCustomer(202); }
    void SBNIPClick() { PickCustomer(204); }
    void BRegistersClick();
    void popVatRegisterClick();
    void popViesClick();
    // This frame's own picker in place of the installed one.
    void SetPicker(TPicker picker);

    QLineEdit* EName;
    QToolButton* SBName;
    QPlainTextEdit* MAddress;
    QLineEdit* ENIP;
    QToolButton* SBNIP;
    QToolButton* BRegisters;
    QMenu* RegistersPopup;
    QAction* popVatRegister;
    QAction* popVies;

    Lgdataspace::TCustomer* FCustomer = nullptr; // not owned
    std::function<void(TCustomerFrame* sender)> OnCustomerChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateCommands();
    const TPicker& Picker() const;

    TPicker FPicker;
};

// The picker of every frame not given its own; the program installs its picker window once at
// start, before it makes the frames. Empty uninstalls it.
void InstallCustomerPicker(TCustomerFrame::TPicker picker);

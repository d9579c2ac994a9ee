#pragma once

#include "FollowingHandler.h"
#include "InputRule.h"
#include "JpkV7DeclarationData.h"

#include <QScrollArea>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// A page of the JPK_V7 declaration window: it shows positions of the declaration and writes
// every change back at once. A change stores the page, runs the position rules, shows the page
// again (the control being typed into keeps its text) and tells the window, which shows the
// other pages again. The page keeps no values of its own.
class JpkV7PageFrame : public QScrollArea
{
public:
    JpkV7PageFrame(JpkV7Schema schema, QWidget* parent);

    JpkV7Schema Schema() const { return FSchema; }
    // The declaration element of the frame's version; not owned; null clears.
    void SetDeclaration(TXsdElement* declaration);
    bool HasDeclaration() const { return FData.has_value(); }
    JpkV7DeclarationData& Data() { return *FData; }

    // Shows the declaration; with includeFocused false the control with the focus is left alone.
    virtual void LoadValues(bool includeFocused) = 0;
    virtual void StoreValues() = 0;
    // The change sequence, run on every change of a control.
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<JpkV7PageFrame> ValuesChanged{this,
                                                          &JpkV7PageFrame::FollowValuesChanged};
    void FollowValuesChanged();

    bool Loading = false;
    std::function<void(JpkV7PageFrame* frame)> OnValuesChanged;

protected:
    // Whether a load leaves the control alone: with includeFocused false, the control being typed
    // into and one holding a refused text.
    static bool Keeps(const QWidget* control, bool includeFocused);
    void ShowAmount(QLineEdit* edit, const char* position);
    // Stores the edit's taken text: a refused one leaves the position as it was.
    void StoreAmount(const QLineEdit* edit, const char* position);
    // A right-aligned whole-złoty edit of the page on the input rule, named EFld + the position's
    // number, taking a minus where the position's type does; read-only ones are painted like
    // buttons. A refusal names it by caption, the row's text, with the position.
    // An edit that is not read-only takes at most what the schema's box holds, and no amount
    // that would carry a total past what the total's box holds.
    QLineEdit* NewAmountEdit(const char* position, bool readOnly, const QString& caption);
    // Why text cannot stand in the box of position: a total it would carry past its box.
    TInputCheck TotalsCheck(const char* position);
    QLabel* NewLabel(const QString& text, bool bold = false);
    // A check box with a wrapping caption beside it; a click on the caption clicks the box.
    QLabel* AddBoxWithCaption(QCheckBox* box, const QString& caption);
    // The page's content, laid out top to bottom.
    QWidget* Content = nullptr;
    QVBoxLayout* Rows = nullptr;

private:
    JpkV7Schema FSchema;
    std::optional<JpkV7DeclarationData> FData;
};

// Sets Loading for its life.
class JpkV7LoadingScope
{
public:
    explicit JpkV7LoadingScope(JpkV7PageFrame& frame) : FFrame(frame) { FFrame.Loading = true; }
    ~JpkV7LoadingScope() { FFrame.Loading = false; }
    JpkV7LoadingScope(const JpkV7LoadingScope&) = delete;
    JpkV7LoadingScope& operator=(const JpkV7LoadingScope&) = delete;

private:
    JpkV7PageFrame& FFrame;
};

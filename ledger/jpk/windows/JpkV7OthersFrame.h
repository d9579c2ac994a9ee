#pragma once

#include "JpkV7PageFrame.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// "Inne": the marks of special procedures, the corrections under art. 89a, the justification of
// a correction and the "Pouczenia" box, without which the declaration does not go on.
class JpkV7OthersFrame : public JpkV7PageFrame
{
public:
    JpkV7OthersFrame(JpkV7Schema schema, QWidget* parent);

    void LoadValues(bool includeFocused) override;
    void StoreValues() override;
    // The box of a flag position; null when the version has none.
    QCheckBox* Flag(const char* position) const;

    QLineEdit* EFld68;
    QLineEdit* EFld69;
    QPlainTextEdit* MOrdzu;
    QCheckBox* CBPouczenia;

private:
    struct FlagBox
    {
        const char* Position;
        QCheckBox* Box;
    };
    std::vector<FlagBox> FFlags; // in page order
};

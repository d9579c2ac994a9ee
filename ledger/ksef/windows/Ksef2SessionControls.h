#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TKsef2ContextTypeFrame;

// The environment and context groups that every KSeF session and offline window starts with.
struct Ksef2SessionControls
{
    // Builds both groups on window at the top, width wide, with the texts of section.
    Ksef2SessionControls(QWidget& window, const char* section, int width);

    // 2 demo, 3 production, 0 none checked.
    int Environment() const;
    // Checks the radio button of 2 or 3 and unchecks the other; any other value unchecks both.
    void SetEnvironment(int environment);
    // Puts the focus on widget when it can take it.
    static void FocusIfPossible(QWidget* widget);

    QGroupBox* GBMode;
    QRadioButton* RBDemo;
    QRadioButton* RBDeployed;
    QGroupBox* GBContext;
    QLabel* LIdentifier;
    QLineEdit* EIdentifier;
    TKsef2ContextTypeFrame* ContextTypeFrame;
    int Bottom; // below the context group
};

/*
 * Prepares the GUI language library and its embedded texts, then activates and loads the main
 * language's record.
 */
#pragma once

#include "GuiLingo.h"
#include "Languages.h"

#include <QString>

#include <gtest/gtest.h>

// The embedded Polish texts, loaded once per test program.
inline void LoadStorageTestTexts()
{
    // An inline function's static is one object across all translation units.
    static bool loaded = false;
    if (loaded)
        return;
    InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
    InstallProgramLanguageResources();
    InstallLingoLanguageTexts();
    LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
    TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
    // On failure this returns with loaded still false, so the next call repeats every step.
    ASSERT_NE(polish, nullptr);
    polish->Activate();
    polish->Load();
    loaded = true;
}

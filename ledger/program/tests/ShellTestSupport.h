/*
 * Loads the embedded Polish language for a test program, first the resources and texts, then the
 * language itself, so that tests can compare Polish captions; further calls return at once.
 */
#pragma once

#include "GuiLingo.h"
#include "Languages.h"
#include "LibraryUnits.h"

#include <gtest/gtest.h>

// The embedded Polish language, loaded once per test program.
inline void LoadProgramLanguage()
{
    static bool loaded = false;
    if (loaded)
        return;
    InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
    InstallProgramLanguageResources();
    InstallLingoLanguageTexts();
    LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
    TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
    // ASSERT returns from this function alone, with loaded still false, so the next call tries
    // again.
    ASSERT_NE(polish, nullptr);
    polish->Activate();
    polish->Load();
    loaded = true;
}

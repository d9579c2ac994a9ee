// Qt's own dialogs speak Polish, as the program's windows do.
#include "QtTexts.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(QtTexts, QtDialogsSpeakPolish)
{
    ASSERT_TRUE(InstallQtPolishTexts());
    EXPECT_TRUE(InstallQtPolishTexts()) << "a second call keeps the texts";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otwórz"));
}

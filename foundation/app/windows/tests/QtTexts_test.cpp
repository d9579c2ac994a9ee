// Qt's own dialogs speak Polish, as the program's windows do.
#include "QtTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace {

// Writes down every text Qt asks for and answers none, so that every translator is asked.
class AskedTexts final : public QTranslator
{
public:
    using Key = std::tuple<std::string, std::string, std::string>;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        if (Recording)
            Asked.insert({context ? context : "", sourceText ? sourceText : "",
                          disambiguation ? disambiguation : ""});
        return {};
    }
    mutable std::set<Key> Asked;
    bool Recording = true;
};

TEST(QtTexts, QtDialogsSpeakPolish)
{
    ASSERT_TRUE(InstallQtPolishTexts());
    EXPECT_TRUE(InstallQtPolishTexts()) << "a second call keeps the texts";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otwórz"));
}

// Every text of the print dialog, its page range and its other options included, has Polish.
TEST(QtTexts, ThePrintDialogSpeaksPolish)
{
    ASSERT_TRUE(InstallQtPolishTexts());
    AskedTexts asked;
    QCoreApplication::installTranslator(&asked);
    {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        dialog.setMinMax(1, 2);
        QTimer::singleShot(0, &dialog, [&dialog] {
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text().contains(QStringLiteral("Opcje")))
                    button->click();
            dialog.reject();
        });
        dialog.exec();
    }
    QCoreApplication::removeTranslator(&asked);
    asked.Recording = false;
    ASSERT_FALSE(asked.Asked.empty());
    for (const auto& [context, source, disambiguation] : asked.Asked) {
        // Texts without a letter ("...") read the same in every language.
        const QString text = QString::fromStdString(source);
        if ((context.rfind("QPrint", 0) != 0 && context != "QUnixPrintWidget") ||
            std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            continue;
        const QString polish =
            QCoreApplication::translate(context.c_str(), source.c_str(),
                                        disambiguation.empty() ? nullptr : disambiguation.c_str());
        EXPECT_NE(polish, text) << context << ": " << source;
    }
}

} // namespace

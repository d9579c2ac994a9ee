#pragma once

#include "ChosenCertificate.h"
#include "MultiStorage.h"
#include "RemoteFileStorageClient.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "StorageTestTexts.h"
#include "Stream.h"
#include "TempDir.h"
#include "TlsPeer.h"
#include "TrustedCertificateField.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

// What the storage windows' tests share: the program's Polish texts, the scripted answers as the
// shell's, a temporary company folder, and pictures of the windows.

// Shows the window and saves it as $TMPDIR/<prefix><name>.png.
inline void SaveStoragePicture(QWidget& window, const QString& prefix, const QString& name)
{
    window.show();
    QApplication::processEvents();
    window.grab().save(QDir::temp().filePath(prefix + name + QStringLiteral(".png")));
}

// An account window with a trusted certificate (the test CA made in folder): its subject and
// whole SHA-256 fingerprint show inside the window, no word of them wider than the label, which
// is tall enough for its lines.
inline void ExpectTrustedCertificateShownWhole(QWidget& window,
                                               Remotefilestorage::TrustedCertificateField& field,
                                               const QString& folder)
{
    MakeTestCertificates(folder);
    const std::optional<ChosenCertificate> chosen =
        ChosenCertificate::FromFile(ReadWholeFile(QDir(folder).filePath(QStringLiteral("ca.pem"))));
    ASSERT_TRUE(chosen.has_value());
    field.SetStored(chosen->Stored());
    window.show();
    QApplication::processEvents();
    QLabel& label = *field.LTrustedCertificateValue;
    const QString text = label.text();
    // Its digits whole and in order, however they are grouped.
    const auto digits = [](QString shown) {
        return shown.remove(QRegularExpression(QStringLiteral("[\\s:]")));
    };
    EXPECT_TRUE(digits(text).contains(digits(chosen->Sha256Fingerprint()))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(chosen->Subject())) << text.toStdString();
    const QRect inWindow(label.mapTo(&window, QPoint(0, 0)), label.size());
    EXPECT_TRUE(window.rect().contains(inWindow));
    const int width = label.contentsRect().width();
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        EXPECT_LE(label.fontMetrics().horizontalAdvance(word), width) << word.toStdString();
    EXPECT_GE(label.height(), label.heightForWidth(label.width()));
}

// A file or directory item of a listing.
template <typename T>
T* AddStorageItem(Remotefilestorage::TRemoteDirectory& directory, const QString& name)
{
    auto* item = new T(&directory);
    item->Name = name;
    item->ParseName();
    directory.Add(item);
    return item;
}

class StorageWindowsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadStorageTestTexts(); }
    void SetUp() override
    {
        SetShellUi(&FUi);
        MultiStorage().SingleModeFolder = FDir.Path();
        MultiStorage().Mode = TMultiStorageMode::Single;
    }
    void TearDown() override
    {
        EXPECT_TRUE(FUi.ScriptUsedUp());
        SetShellUi(nullptr);
    }

    TempDir FDir;
    ScriptedUi FUi;
};

#pragma once

#include "MultiStorage.h"
#include "RemoteFileStorageClient.h"
#include "ScriptedUi.h"
#include "ShellServices.h"
#include "StorageTestTexts.h"
#include "TempDir.h"

#include <QApplication>
#include <QDir>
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

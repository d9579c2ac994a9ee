/*
 * Ties temporary folders and environment changes to the life of an object. Constructors save the
 * old state and destructors put it back, so nested objects that change the same variable must end
 * in reverse order. Failures to make, write or read files throw.
 */
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

TempDir::TempDir()
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

// QTemporaryDir replaces the XXXXXX with characters that make the name unique.
TempDir::TempDir(const QString& parent) : FDir(parent + QStringLiteral("/lg-test-XXXXXX"))
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::Write(const QString& name, const QByteArray& bytes) const
{
    const QString path = File(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
    return path;
}

QByteArray TempDir::Read(const QString& name) const
{
    QFile f(File(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read a test file");
    return f.readAll();
}

ScopedEnv::ScopedEnv(const char* name, const std::optional<QByteArray>& value) : FName(name)
{
    // An empty FSaved means the variable was not set, so the destructor removes it rather than
    // leaving it empty. FName keeps only the pointer, so the name must outlive the object.
    if (const char* old = std::getenv(name))
        FSaved = QByteArray(old);
    if (value)
        setenv(name, value->constData(), 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (FSaved)
        setenv(FName, FSaved->constData(), 1);
    else
        unsetenv(FName);
}

ScopedXdgHome::ScopedXdgHome()
    : FSaved{{"XDG_DATA_HOME", {}}, {"XDG_CONFIG_HOME", {}}, {"HOME", {}}}
{
    // The order must match FSaved's, as the loop pairs them by index; HOME gets the root that
    // holds the other two.
    const QString dirs[] = {DataHome(), ConfigHome(), FRoot.Path()};
    for (int i = 0; i < 3; ++i) {
        if (const char* old = std::getenv(FSaved[i].Name))
            FSaved[i].Value = QByteArray(old);
        QDir().mkpath(dirs[i]);
        setenv(FSaved[i].Name, QFile::encodeName(dirs[i]).constData(), 1);
    }
}

// The variables are restored before FRoot, a member, removes the folders.
ScopedXdgHome::~ScopedXdgHome()
{
    for (const Saved& s : FSaved) {
        if (s.Value)
            setenv(s.Name, s.Value->constData(), 1);
        else
            unsetenv(s.Name);
    }
}

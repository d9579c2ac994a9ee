#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A temporary folder removed with everything in it when the object goes.
class TempDir
{
public:
    TempDir();
    // A folder made inside parent instead of the system's temporary folder.
    explicit TempDir(const QString& parent);
    QString Path() const { return FDir.path(); }
    // Absolute path of name inside the folder.
    QString File(const QString& name) const { return FDir.filePath(name); }
    // Writes bytes to name (creating sub-folders) and returns the full path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir FDir;
};

// Sets (or, given nothing, removes) one environment variable for the life of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::optional<QByteArray>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FSaved;
};

// Points XDG_DATA_HOME and XDG_CONFIG_HOME (and HOME) at fresh temporary folders for the life of
// the object, so a test never touches the user's real data or settings.
class ScopedXdgHome
{
public:
    ScopedXdgHome();
    ~ScopedXdgHome();
    ScopedXdgHome(const ScopedXdgHome&) = delete;
    ScopedXdgHome& operator=(const ScopedXdgHome&) = delete;

    QString DataHome() const { return FRoot.File(QStringLiteral("data")); }
    QString ConfigHome() const { return FRoot.File(QStringLiteral("config")); }

private:
    struct Saved
    {
        const char* Name;
        std::optional<QByteArray> Value;
    };
    TempDir FRoot;
    Saved FSaved[3];
};

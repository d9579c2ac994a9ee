#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSaveFile;

// Where a document writes its lines: UTF-8 byte strings without line ends. A file takes each
// line followed by kXsdLineBreak.
inline constexpr std::string_view kXsdLineBreak = "\r\n";

class XsdLineSink
{
public:
    virtual ~XsdLineSink() = default;
    virtual void AddLine(std::string line) = 0;
};

// The lines kept in memory.
class XsdLines final : public XsdLineSink
{
public:
    void AddLine(std::string line) override { FLines.push_back(std::move(line)); }
    std::size_t Count() const { return FLines.size(); }
    const std::string& Line(std::size_t index) const { return FLines[index]; }
    const std::vector<std::string>& Lines() const { return FLines; }
    // Every line followed by kXsdLineBreak: the bytes of a file written from the lines.
    QByteArray Text() const;

private:
    std::vector<std::string> FLines;
};

// The lines streamed into a file without holding them: they go to a temporary file beside path,
// and Commit flushes, syncs and renames it over path. Without Commit (an exception on the way)
// path is left as it was and the temporary file is removed.
class XsdFileLines final : public XsdLineSink
{
public:
    // Throws EFCreateError when the temporary file cannot be made.
    explicit XsdFileLines(const QString& path);
    ~XsdFileLines() override;
    void AddLine(std::string line) override;
    // Throws EWriteError when the bytes cannot be written or the file cannot be replaced.
    void Commit();

private:
    void Flush();

    QString FPath;
    std::unique_ptr<QSaveFile> FFile;
    std::string FBuffer;
};

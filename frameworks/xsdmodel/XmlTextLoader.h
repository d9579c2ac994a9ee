#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QPlainTextEdit;
class QStringDecoder;
class QTimer;

// Fills a read-only text view with a file's text: the file is read whole first (a read that
// fails on the way shows the failure, never the bytes before it as the file), then the first
// piece goes in at once and the rest in pieces while the program is idle, so a file of a hundred
// megabytes shows its first screen at once.
// The text is decoded by the file's byte order mark, else the encoding its XML declaration names,
// else UTF-8; nothing the file names is fetched.
class TXmlTextLoader : public QObject
{
public:
    explicit TXmlTextLoader(QPlainTextEdit& view);
    ~TXmlTextLoader() override;

    // The loader of view, made on first use; it lives as long as the view.
    static TXmlTextLoader& Of(QPlainTextEdit& view);

    // Empties the view and starts on fileName. False when the file cannot be read whole: the
    // view then says why.
    bool Load(const QString& fileName);
    // Whether the view holds the whole file (the reading has ended).
    bool Loaded() const { return FNext < 0; }
    // Reads the rest of the file at once (tests, printing).
    void FinishLoading();
    // Stops reading; the view keeps what it holds.
    void Stop();

private:
    void ReadPiece();

    QPlainTextEdit& FView;
    QByteArray FBytes;
    qsizetype FNext = -1; // the first byte not yet in the view; -1 when none is left
    std::unique_ptr<QStringDecoder> FDecoder;
    QTimer* FTimer;
    QString FCarry;
};

#pragma once

#include <QFrame>

class QPlainTextEdit;
class TXmlTextLoader;

// Shows an XML file as text in a read-only view. The file is read in pieces while the window is
// idle, so a large reply opens at once; nothing the file names (style sheets, schemas, entities)
// is fetched, since the files shown come from outside.
class TXmlFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TXmlFrame(QWidget* parent = nullptr);
    ~TXmlFrame() override;

    QString FileName;

    // False, with the view unchanged, when no file of the name exists.
    virtual bool ShowFile();
    // Whether the view holds the whole file (the reading has ended).
    bool Loaded() const;
    // Reads the rest of the file at once (tests, printing).
    void FinishLoading();

    QPlainTextEdit* WebBrowser;

private:
    TXmlTextLoader* FLoader;
};

#pragma once

#include <QFrame>

class QTextBrowser;

// Shows a local HTML file with a zoom in percent.
class THtmlFrame : public QFrame
{
    Q_OBJECT
public:
    // screenDpi gives the initial and the reset zoom (96 dots per inch is 100 %).
    explicit THtmlFrame(int screenDpi, QWidget* parent = nullptr);

    virtual int GetZoom() const { return Zoom; }
    virtual void SetZoomStep(int value) { ZoomStep = value < 0 ? 25 : value; }
    virtual void SetZoomMin(int value) { ZoomMin = value < 0 ? 10 : value; }
    virtual void SetZoomMax(int value) { ZoomMax = value < 0 ? 500 : value; }
    // False when FileName names no existing file.
    virtual bool ShowFile();
    virtual void Stop() {}
    virtual bool SetZoom(int value);
    virtual bool ZoomIn() { return SetZoom(Zoom + ZoomStep); }
    virtual bool ZoomOut() { return SetZoom(Zoom - ZoomStep); }
    virtual bool ResetZoom() { return SetZoom(FScreenDpi * 100 / 96); }

    QTextBrowser* WebBrowser;
    QString FileName;
    int ZoomStep = 5;
    int Zoom;
    int ZoomMin = 10;
    int ZoomMax = 500;

private:
    int FScreenDpi;
    double FBasePointSize;
};

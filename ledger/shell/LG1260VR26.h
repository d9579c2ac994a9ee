#pragma once

#include <QMainWindow>

// The main window in its first form: the company's window that closes through the close
// sequence and that a later copy brings to the front.
class TLG1260VR26 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TLG1260VR26(QWidget* parent = nullptr);

    // A later copy's command: "activate" brings the window forward, "close" closes it.
    void HandleCommand(const QByteArray& command);

protected:
    void closeEvent(QCloseEvent* event) override;
};

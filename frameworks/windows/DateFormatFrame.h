#pragma once

#include <QByteArray>
#include <QFrame>

#include <vector>

class QComboBox;

// A drop-down list of the date patterns of the CSV writers and export windows.
class TDateFormatFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TDateFormatFrame(QWidget* parent = nullptr);

    // The pattern of the selected item.
    virtual QByteArray GetDateFormat() const;

    QComboBox* CBDateFormat;
    std::vector<QByteArray> Formats;
};

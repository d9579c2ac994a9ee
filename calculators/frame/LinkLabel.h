#pragma once

#include <QLabel>

// A label that acts as a link: navy, underlined, hand cursor, clicked on a left-button press.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);
    void SetColor(const QColor& color);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

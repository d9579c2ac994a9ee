#pragma once

#include <QWidget>

class QComboBox;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

// What the settings frames of a book and of a lump-sum record begin with: the year, the first
// month and whether the record continues one kept elsewhere earlier in the year.
class BookPeriodFrame : public QWidget
{
    Q_OBJECT
public:
    QSpinBox* UDYear;
    QComboBox* CBFirstMonth;
    QRadioButton* RBNoExternalPredecessor;
    QRadioButton* RBHasExternalPredecessor;

protected:
    explicit BookPeriodFrame(QWidget* parent);

    // Adds the controls to layout: the year picker over firstYear to lastYear, the twelve months
    // and the two start options with their texts, the first one chosen.
    void AddPeriodControls(QVBoxLayout& layout, int firstYear, int lastYear,
                           const QString& fromStart, const QString& continued);
    void SetPeriodEnabled(bool enabled);
};

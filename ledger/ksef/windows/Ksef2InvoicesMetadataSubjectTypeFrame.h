#pragma once

#include <QFrame>

class QComboBox;

// The subject type of an invoice query: 0 seller, 1 purchaser, 2 subject 3, 3 authorised party.
class TKsef2InvoicesMetadataSubjectTypeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TKsef2InvoicesMetadataSubjectTypeFrame(QWidget* parent = nullptr);

    // 0 when nothing is chosen.
    virtual int GetSubjectType() const;
    // Chooses 0, 1 or 2; any other code, 3 included, leaves the choice as it is.
    virtual void SetSubjectType(int value);

    QComboBox* CBSubjectType;
};

#pragma once

#include <QByteArray>
#include <QFrame>

#include <cstdint>

class DocumentNumbering;
class QLineEdit;

namespace Lgdataspace {
class TBasicDocument;
}

// The number field of the receipt windows: a stored document's number, or a proposal by the
// settings' numbering mode for a new document or one whose type changed.
class TSeqNoFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TSeqNoFrame(DocumentNumbering& numbering, QWidget* parent = nullptr);

    // previousType 0 when a type change is not to count. Handler failures pass to the caller.
    void LoadSeqNo(const Lgdataspace::TBasicDocument& document, std::uint32_t previousType);
    QByteArray GetSeqNo() const;
    bool IsReminder() const { return FReminder; }

    void ESerialNoChange();
    void FrameEnter();

    QLineEdit* ESerialNo;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void SetReminder(bool reminder);

    DocumentNumbering& FNumbering;
    bool FLoading = false;
    bool FReminder = false;
};

#pragma once

#include <QFrame>

#include <cstdint>
#include <memory>

class TDictionary;
class TDictionaryItem;
class QComboBox;
class QPlainTextEdit;
class QToolButton;

// A multi-line text with a drop-down of stored phrases of one kind: the user puts a phrase into
// the text, appends it, stores the text as a new phrase or deletes phrases. Added and deleted
// phrases stay pending until the owner calls SavePhrases.
class TDictionaryMemoFrame : public QFrame
{
    Q_OBJECT
public:
    // Stored phrases: objects of class 11 listed by query 1 (id, kind, text columns).
    static constexpr std::uint16_t kPhraseClass = 11;
    static constexpr std::uint32_t kPhraseQuery = 1;
    static constexpr std::int32_t kIdColumn = 171;
    static constexpr std::int32_t kKindColumn = 172;
    static constexpr std::int32_t kTextColumn = 173;

    explicit TDictionaryMemoFrame(QWidget* parent = nullptr);
    ~TDictionaryMemoFrame() override;

    // Revert, append and delete need a selected phrase; save is always possible.
    virtual void UpdateButtons();
    // Whether a phrase that is not deleted has exactly text.
    virtual bool ContainsPhrase(const QString& text) const;
    // Blanks and control characters at either end are dropped.
    virtual void SetText(const QString& text);
    virtual QString GetText() const;
    virtual void FillList();
    // Runs the phrase query (throws what the store throws) and keeps the phrases of Kind.
    virtual void Reload();
    virtual void AssignPhrases(const TDictionary& dictionary);
    // Stores the pending additions and deletions; nothing when there are none.
    virtual void SavePhrases();
    virtual void TakeSnapshot();
    virtual void RestoreSnapshot();

    void CBDictionarySelect() { UpdateButtons(); }
    void SBRevertClick();
    void SBAppendClick();
    void SBSaveClick();
    void SBDeleteClick();
    void FrameResize();

    QPlainTextEdit* MText;
    QComboBox* CBDictionary;
    QToolButton* SBRevert;
    QToolButton* SBSave;
    QToolButton* SBDelete;
    QToolButton* SBAppend;
    std::uint32_t Kind = 0;
    std::unique_ptr<TDictionary> Phrases;
    std::unique_ptr<TDictionary> Snapshot;
    bool AutoLayout = true;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TDictionaryItem* SelectedPhrase() const;
};

#pragma once

#include "CommonContainer.h"

#include <QFrame>

#include <functional>

class QComboBox;

// A drop-down list of a short fixed list of coded choices; derived frames list the options.
// An optional empty entry stands for no value (0).
class TStaticDictionaryListFrame : public QFrame
{
    Q_OBJECT
public:
    struct TOption
    {
        int Value = 0;
        QString Text;
    };

    explicit TStaticDictionaryListFrame(QWidget* parent = nullptr);

    virtual int GetValue() const;
    virtual void SetValue(int value);
    virtual void FillOptions() = 0;
    virtual void AddOption(int value, const QString& text);
    virtual void SetEmptyText(const QString& text);
    virtual void SetAllowEmpty(bool value);
    virtual int GetDropDownCount() const;
    virtual void SetDropDownCount(int value);
    virtual void DoChange();
    virtual void Reload(bool keepIndex);
    void SetEnabled(bool value);

    void CBDictionarySelect() { DoChange(); }

    QComboBox* CBDictionary;
    CommonContainer<TOption> Options;
    std::function<void(TStaticDictionaryListFrame* sender)> OnChange;
    bool AllowEmpty = false;
    QString EmptyText;
    bool Updating = false;

protected:
    // The option of list item index, or null for the empty entry and no selection.
    const TOption* OptionAt(int index) const;
};

#pragma once

#include "StaticDictionaryListFrame.h"

// The 28 VIES member states after an empty entry "---"; their texts follow the language.
class TViesClientCountryCodeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TViesClientCountryCodeFrame(QWidget* parent = nullptr);

    void FillOptions() override;
    // The code of ids 1 to 28, else empty.
    virtual QString IdToCode(int id) const;
    // The id of a code written exactly as listed, else 0.
    virtual int CodeToId(const QString& code) const;
};

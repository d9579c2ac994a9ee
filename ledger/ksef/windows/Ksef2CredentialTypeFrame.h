#pragma once

#include "StaticDictionaryListFrame.h"

// The credential of a KSeF authentication: 1 certificate, 2 KSeF token (the settings' ids);
// never an empty entry.
class TKsef2CredentialTypeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TKsef2CredentialTypeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};

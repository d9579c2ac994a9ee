#pragma once

#include "DesignedDocumentScript.h"

namespace Lgdataspace {
class TBookSummary;
}

// The year's income computed from a book, as the explanations to the book lay it out.
class TBookSummaryScript : public TDesignedDocumentScript
{
public:
    void Make(TScriptLines& output) override;
    void LoadLayoutParams(const TMySettings& settings) override;

    const Lgdataspace::TBookSummary* FSummary = nullptr;

protected:
    virtual void GenerateBody();
};

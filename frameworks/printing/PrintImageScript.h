#pragma once

#include "TypesetterScriptBase.h"

// One image file on a page, scaled to fit the page's padding box.
class TPrintImageScript : public TStandardDocumentScript
{
public:
    TPrintImageScript();

    const QString& Path() const { return FPath; }
    void SetPath(const QString& value) { FPath = value; }
    // 0 top, 4 middle, 8 bottom.
    std::uint32_t VertAlign() const { return FVertAlign; }
    void SetVertAlign(std::uint32_t value) { FVertAlign = value; }
    // 0 left, 1 centre, 2 right.
    std::uint32_t HorzAlign() const { return FHorzAlign; }
    void SetHorzAlign(std::uint32_t value) { FHorzAlign = value; }

protected:
    void GenerateBody() override;

private:
    QString FPath;
    std::uint32_t FVertAlign = 0;
    std::uint32_t FHorzAlign = 1;
};

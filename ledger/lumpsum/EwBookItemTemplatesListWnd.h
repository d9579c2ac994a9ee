#pragma once

#include "TemplatesListWnd.h"

class TEwBookItemTemplateWnd;

// The stored lump-sum entry templates: opens them in the template editor, adds and clones them.
class TEwBookItemTemplatesListWnd : public TemplatesListWnd
{
    Q_OBJECT
public:
    // The editor is the program's and outlives this one.
    TEwBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                                TEwBookItemTemplateWnd& editWnd, QWidget* parent = nullptr);
    ~TEwBookItemTemplatesListWnd() override;

protected:
    std::unique_ptr<TBasicDataObject> NewTemplate() const override;
    std::unique_ptr<TBasicDataObject> CopyAsNew(std::uint32_t id) const override;
};

#pragma once

#include "TemplatesListWnd.h"

class TBookItemTemplateWnd;
class TListMultifilterFrame;
class TListMultifilterPickerWnd;

// The stored entry templates: opens them in the template editor, adds and clones them.
class TBookItemTemplatesListWnd : public TemplatesListWnd
{
    Q_OBJECT
public:
    // The editor and the values picker are the program's and outlive this one.
    TBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                              TBookItemTemplateWnd& editWnd,
                              TListMultifilterPickerWnd& valuesPicker, QWidget* parent = nullptr);
    ~TBookItemTemplatesListWnd() override;

    TListFilterFrame* EventFilter;
    TListMultifilterFrame* AccountFilter;

protected:
    std::unique_ptr<TBasicDataObject> NewTemplate() const override;
    std::unique_ptr<TBasicDataObject> CopyAsNew(std::uint32_t id) const override;
};

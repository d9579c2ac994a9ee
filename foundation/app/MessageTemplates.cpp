#include "MessageTemplates.h"

TMessageTemplate::TMessageTemplate(QString description, QString title, QString content)
    : FDescription(std::move(description)), FContent(std::move(content)), FTitle(std::move(title))
{}

TMessageTemplate* TMessageTemplates::GetDefault() const
{
    for (int i = 0; i < getCount(); ++i)
        if (TMessageTemplate* item = getPointer(i); item->FIsDefault)
            return item;
    return nullptr;
}

void TMessageTemplates::SetDefault(const TMessageTemplate* item)
{
    for (int i = 0; i < getCount(); ++i)
        getPointer(i)->FIsDefault = getPointer(i) == item;
}

void TMessageTemplates::Copy(const TMessageTemplates& source)
{
    if (&source == this)
        return;
    Clear();
    for (int i = 0; i < source.getCount(); ++i)
        TCommonContainer::Add(std::make_unique<TMessageTemplate>(*source.getPointer(i)));
}

TMessageTemplate* TMessageTemplates::Add(const QString& description, const QString& title,
                                         const QString& content)
{
    auto item = std::make_unique<TMessageTemplate>(description, title, content);
    TMessageTemplate* lent = item.get();
    TCommonContainer::Add(std::move(item));
    return lent;
}

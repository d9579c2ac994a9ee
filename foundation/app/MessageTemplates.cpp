#include "MessageTemplates.h"

#include "Exception.h"

using namespace Qt::StringLiterals;

TMessageTemplate::TMessageTemplate(QString description, QString title, QString content)
    : FDescription(std::move(description)), FContent(std::move(content)), FTitle(std::move(title))
{
}

TMessageTemplate* TMessageTemplates::getPointer(int index) const
{
    return index >= 0 && index < Count() ? FItems[std::size_t(index)].get() : nullptr;
}

TMessageTemplate* TMessageTemplates::GetDefault() const
{
    for (const auto& item : FItems)
        if (item->FIsDefault)
            return item.get();
    return nullptr;
}

void TMessageTemplates::SetDefault(const TMessageTemplate* item)
{
    for (const auto& own : FItems)
        own->FIsDefault = own.get() == item;
}

void TMessageTemplates::Copy(const TMessageTemplates& source)
{
    if (&source == this)
        return;
    FItems.clear();
    for (const auto& item : source.FItems)
        FItems.push_back(std::make_unique<TMessageTemplate>(*item));
}

TMessageTemplate* TMessageTemplates::Add(const QString& description, const QString& title,
                                         const QString& content)
{
    return FItems.emplace_back(std::make_unique<TMessageTemplate>(description, title, content)).get();
}

void TMessageTemplates::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError(u"List index out of bounds (%1)"_s.arg(index));
    FItems.erase(FItems.begin() + index);
}

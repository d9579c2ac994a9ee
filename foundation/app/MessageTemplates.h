#pragma once

#include "CommonContainerU.h"

#include <QString>

// A ready-made e-mail text: its name in lists, subject and body.
class TMessageTemplate : public TObject
{
public:
    TMessageTemplate() = default;
    TMessageTemplate(QString description, QString title, QString content);
    // Description, title, content and the default mark.
    void Copy(const TMessageTemplate& source) { *this = source; }

    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    const QString& Content() const { return FContent; }
    void SetContent(const QString& value) { FContent = value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    bool IsDefault() const { return FIsDefault; }

private:
    friend class TMessageTemplates;
    QString FDescription;
    QString FContent;
    QString FTitle;
    bool FIsDefault = false;
};

// An owning list of templates with at most one default.
class TMessageTemplates : public TCommonContainer
{
public:
    // Null outside the range; an item of another class throws EInvalidCast.
    TMessageTemplate* getPointer(int index) const { return ItemAs<TMessageTemplate>(index); }
    TMessageTemplate* First() const { return getPointer(0); }
    TMessageTemplate* Last() const { return getPointer(getZeroCount()); }
    // The first template marked default; null when none is.
    TMessageTemplate* GetDefault() const;
    // Marks exactly the given template (found by identity); null or a stranger marks none.
    void SetDefault(const TMessageTemplate* item);
    // Frees this list's templates and appends a copy of each of source's, marks included.
    void Copy(const TMessageTemplates& source);
    // The new template, not default; the list owns it.
    TMessageTemplate* Add(const QString& description, const QString& title, const QString& content);
};

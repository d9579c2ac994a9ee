/*
 * Turns Windows message box flags, file filter strings and "open" targets into plain values, and
 * tells the program's watch of every question put through the services. The parsing functions keep
 * no state. Each public question call puts a WatchedQuestion on the stack and then calls the
 * matching Ask... function of the derived class, so Asking comes before the question and Answered
 * after it, by return or by throw. The watch is one pointer shared by all services objects.
 */
#include "UiServices.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

struct ButtonSet
{
    unsigned Code;
    std::vector<int> Buttons;
    int Escape;
};

// The first entry is also the fallback for unknown codes, so it must stay the OK set. The order of
// Buttons counts too: the default button is picked by its position there.
const ButtonSet kButtonSets[] = {
    {MessageFlags::kOk, {kIdOk}, kIdOk},
    {MessageFlags::kOkCancel, {kIdOk, kIdCancel}, kIdCancel},
    {MessageFlags::kAbortRetryIgnore, {kIdAbort, kIdRetry, kIdIgnore}, kIdAbort},
    {MessageFlags::kYesNoCancel, {kIdYes, kIdNo, kIdCancel}, kIdCancel},
    {MessageFlags::kYesNo, {kIdYes, kIdNo}, kIdNo},
    {MessageFlags::kRetryCancel, {kIdRetry, kIdCancel}, kIdCancel},
};

struct IconCode
{
    unsigned Code;
    MessageIcon Icon;
};

constexpr IconCode kIcons[] = {
    {MessageFlags::kIconError, MessageIcon::Error},
    {MessageFlags::kIconQuestion, MessageIcon::Question},
    {MessageFlags::kIconWarning, MessageIcon::Warning},
    {MessageFlags::kIconInformation, MessageIcon::Information},
};

} // namespace

MessageBoxLayout LayoutOfMessageBox(unsigned flags)
{
    MessageBoxLayout layout;
    const unsigned buttons = flags & MessageFlags::kButtonsMask;
    const ButtonSet* set = &kButtonSets[0]; // unknown codes show OK, as Windows does
    for (const ButtonSet& s : kButtonSets)
        if (s.Code == buttons)
            set = &s;
    layout.Buttons = set->Buttons;
    layout.Escape = set->Escape;
    // The default button's position sits in bits 8 to 11: 0x100 gives 1, the second button. With
    // 0x4 | 0x200 the position is 2 but there are two buttons, so the first one is taken.
    const std::size_t defaultIndex = (flags & MessageFlags::kDefaultMask) >> 8;
    layout.Default = layout.Buttons[defaultIndex < layout.Buttons.size() ? defaultIndex : 0];
    // A code not in the table leaves the icon at None.
    for (const IconCode& i : kIcons)
        if (i.Code == (flags & MessageFlags::kIconMask))
            layout.Icon = i.Icon;
    return layout;
}

// An empty text splits into one empty part, which has no partner, so the result is empty.
std::vector<FileFilter> ParseFileFilter(const QString& filter)
{
    std::vector<FileFilter> filters;
    const QStringList parts = filter.split(u'|');
    // A description without its patterns (an odd last part) is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.Description = parts[i].trimmed();
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            // As a plain wildcard "*.*" would miss names without a dot, so it becomes "*".
            if (!p.isEmpty())
                f.Patterns.append(p == u"*.*"_s ? u"*"_s : p);
        }
        // "Any|" comes here with no pattern and gets "*", so no filter leaves with an empty list.
        if (f.Patterns.isEmpty())
            f.Patterns.append(u"*"_s);
        filters.push_back(f);
    }
    return filters;
}

QStringList ToQtNameFilters(const std::vector<FileFilter>& filters)
{
    QStringList out;
    // Both values go into one arg call, which fills the places in a single pass: a description
    // that holds "%2" stays as it is.
    for (const FileFilter& f : filters)
        out.append(u"%1 (%2)"_s.arg(f.Description, f.Patterns.join(u' ')));
    return out;
}

std::optional<QUrl> ShellOpenTarget(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Paths are taken before the strict URL parse, which would refuse a blank as in "/tmp/a
    // b.pdf". A relative path has no scheme and ends at the last return.
    if (QDir::isAbsolutePath(trimmed))
        return QUrl::fromLocalFile(trimmed);
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http"_s || scheme == u"https"_s)
        return url.host().isEmpty() ? std::nullopt : std::optional<QUrl>(url);
    if (scheme == u"mailto"_s)
        return url;
    // A file URL naming another host would reach out to it.
    if (scheme == u"file"_s && (url.host().isEmpty() || url.host() == u"localhost"_s))
        return url;
    return std::nullopt;
}

namespace {

// Not owned: whoever sets a watch must set null, or another, before it is destroyed.
UiServices::QuestionWatch* gQuestionWatch = nullptr;

// The watch told for the life of one question, however it ends.
class WatchedQuestion
{
public:
    // Keeps its own copy of the pointer, so Answered goes to the watch that heard Asking even if
    // another is set while the question is up.
    explicit WatchedQuestion(const QDialog* dialog) : FWatch(gQuestionWatch)
    {
        if (FWatch)
            FWatch->Asking(dialog);
    }
    ~WatchedQuestion()
    {
        if (FWatch)
            FWatch->Answered();
    }
    // A copy would send a second Answered for one Asking.
    WatchedQuestion(const WatchedQuestion&) = delete;
    WatchedQuestion& operator=(const WatchedQuestion&) = delete;

private:
    UiServices::QuestionWatch* FWatch;
};

} // namespace

void UiServices::SetQuestionWatch(QuestionWatch* watch)
{
    gQuestionWatch = watch;
}

int UiServices::RunModal(QDialog& dialog)
{
    // The object needs its name: an unnamed temporary would be destroyed, and Answered sent,
    // before the dialog runs.
    const WatchedQuestion asking(&dialog);
    return AskModal(dialog);
}

int UiServices::MessageBox(const QString& text, unsigned flags, const QString& caption)
{
    const WatchedQuestion asking(nullptr);
    return AskMessage(text, flags, caption);
}

std::optional<FileDialogResult> UiServices::OpenFile(const FileDialogRequest& request)
{
    const WatchedQuestion asking(nullptr);
    return AskOpenFile(request);
}

std::optional<FileDialogResult> UiServices::SaveFile(const FileDialogRequest& request)
{
    const WatchedQuestion asking(nullptr);
    return AskSaveFile(request);
}

std::optional<QString> UiServices::SelectFolder(const QString& title, const QString& initialDir)
{
    const WatchedQuestion asking(nullptr);
    return AskFolder(title, initialDir);
}

bool UiServices::InformWithAction(const QString& text, const QString& actionCaption,
                                  const QString& caption)
{
    const WatchedQuestion asking(nullptr);
    return AskWithAction(text, actionCaption, caption);
}

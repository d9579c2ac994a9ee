/*
 * Holds one process-wide pointer to the installed texts and answers with an empty set while it is
 * null.
 */
#include "LanguageTexts.h"

#include <atomic>

namespace {

class NoLanguageTexts final : public LanguageTexts
{
public:
    QString Text(QStringView, QStringView) const override { return {}; }
    QString ListItem(QStringView, QStringView, int) const override { return {}; }
};

const NoLanguageTexts kNoTexts;
std::atomic<const LanguageTexts*> gInstalled{nullptr};

} // namespace

const LanguageTexts& CurrentLanguageTexts()
{
    // Loaded once, so the test and the dereference see the same pointer.
    const LanguageTexts* texts = gInstalled.load();
    return texts ? *texts : kNoTexts;
}

void InstallLanguageTexts(const LanguageTexts* texts)
{
    gInstalled.store(texts);
}

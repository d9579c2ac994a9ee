/*
 * Wraps one compiled PCRE2 pattern and turns its matches into QString groups with UTF-16 offsets.
 * The constructor compiles once; FindFirst, MatchesWhole and FindAll then go through Exec, which
 * makes fresh match data for each call. No match gives an empty result, while an error from PCRE2
 * throws ERegularExpressionError.
 */
#include "Regex.h"

#include "Exception.h"

// Must stand before the include: it makes the plain pcre2_ names mean the 16-bit library, whose
// code units are those of QString.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

using namespace Qt::StringLiterals;

namespace {

struct CodeDeleter
{
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct MatchDataDeleter
{
    void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};

PCRE2_SPTR Units(const QString& s)
{
    return reinterpret_cast<PCRE2_SPTR>(s.utf16());
}

QString ErrorText(int code)
{
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(code, buffer, 256);
    return n > 0 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), n)
                 : QString::number(code);
}

} // namespace

struct Regex::Private
{
    std::unique_ptr<pcre2_code, CodeDeleter> Code;
    bool Anchored = false;
};

Regex::Regex(const QString& pattern, Options options) : d(std::make_unique<Private>())
{
    // With PCRE2_UTF a lone surrogate in the pattern or subject is an error and throws; PCRE2_UCP
    // makes classes such as \w and \d follow Unicode.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP;
    if (options & Option::Caseless)
        flags |= PCRE2_CASELESS;
    if (options & Option::DotAll)
        flags |= PCRE2_DOTALL;
    if (options & Option::Multiline)
        flags |= PCRE2_MULTILINE;
    if (options & Option::Extended)
        flags |= PCRE2_EXTENDED;
    if (options & Option::Anchored)
        flags |= PCRE2_ANCHORED;
    int err = 0;
    PCRE2_SIZE errOffset = 0;
    d->Code.reset(pcre2_compile(Units(pattern), PCRE2_SIZE(pattern.size()), flags, &err, &errOffset,
                                nullptr));
    if (!d->Code)
        throw ERegularExpressionError(
            u"%1 at offset %2 of the expression"_s.arg(ErrorText(err)).arg(qulonglong(errOffset)));
}

// Defined here because deleting Private needs its full type. A moved-from Regex has no Private and
// can only be destroyed or assigned to.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

int Regex::GroupCount() const
{
    uint32_t n = 0;
    pcre2_pattern_info(d->Code.get(), PCRE2_INFO_CAPTURECOUNT, &n);
    return int(n);
}

std::optional<Regex::Match> Regex::Exec(const QString& subject, qsizetype offset,
                                        unsigned flags) const
{
    if (offset < 0 || offset > subject.size())
        return std::nullopt;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> md(
        pcre2_match_data_create_from_pattern(d->Code.get(), nullptr));
    const int rc = pcre2_match(d->Code.get(), Units(subject), PCRE2_SIZE(subject.size()),
                               PCRE2_SIZE(offset), flags, md.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    if (rc < 0)
        throw ERegularExpressionError(ErrorText(rc));
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
    Match m;
    const int groups = GroupCount() + 1;
    for (int i = 0; i < groups; ++i) {
        // rc is one more than the highest group that matched. For (a)|(b), "a" gives rc 2, so
        // group 2 is caught by the first test; "b" gives rc 3 with group 1 unset. Either way
        // Groups has GroupCount() + 1 entries.
        if (i >= rc || ov[2 * i] == PCRE2_UNSET) {
            m.Groups.append(QString());
            m.Offsets.append(-1);
        } else {
            m.Groups.append(
                subject.mid(qsizetype(ov[2 * i]), qsizetype(ov[2 * i + 1] - ov[2 * i])));
            m.Offsets.append(qsizetype(ov[2 * i]));
        }
    }
    return m;
}

std::optional<Regex::Match> Regex::FindFirst(const QString& subject, qsizetype offset) const
{
    return Exec(subject, offset, 0);
}

bool Regex::MatchesWhole(const QString& subject) const
{
    // The end anchor takes part in the matching: for "a|ab" and "ab", PCRE2 goes back to the
    // second branch and the answer is true, where FindFirst would capture "a".
    return Exec(subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED).has_value();
}

QList<Regex::Match> Regex::FindAll(const QString& subject) const
{
    QList<Match> all;
    qsizetype at = 0;
    while (auto m = FindFirst(subject, at)) {
        // Taken before m is moved into the list. The search gets the whole subject and an offset,
        // not a cut string, so lookbehind still sees the earlier text.
        const qsizetype end = m->Offset() + m->Captured().size();
        all.append(std::move(*m));
        at = end > at ? end : at + 1; // an empty match must still move on
        if (at > subject.size())
            break;
    }
    return all;
}

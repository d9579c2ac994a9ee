#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Perl-compatible regular expressions over PCRE2 in UTF-16 mode: offsets and lengths count
// UTF-16 units, as QString does.
class Regex
{
public:
    enum class Option
    {
        None = 0,
        Caseless = 1,
        DotAll = 2,
        Multiline = 4,
        Extended = 8,
        Anchored = 16
    };
    Q_DECLARE_FLAGS(Options, Option)

    struct Match
    {
        // Group 0 is the whole match; a group that did not take part is empty with offset -1.
        QStringList Groups;
        QList<qsizetype> Offsets;
        QString Captured(int group = 0) const { return Groups.value(group); }
        qsizetype Offset(int group = 0) const { return Offsets.value(group, -1); }
    };

    // Throws ERegularExpressionError with PCRE2's reason and the offset of the fault.
    explicit Regex(const QString& pattern, Options options = Option::None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // The first match at or after offset, or nothing.
    std::optional<Match> FindFirst(const QString& subject, qsizetype offset = 0) const;
    bool IsMatch(const QString& subject) const { return FindFirst(subject).has_value(); }
    // True when the whole subject matches.
    bool MatchesWhole(const QString& subject) const;
    // Every non-overlapping match, left to right.
    QList<Match> FindAll(const QString& subject) const;
    int GroupCount() const;

private:
    std::optional<Match> Exec(const QString& subject, qsizetype offset, unsigned flags) const;
    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Regex::Options)

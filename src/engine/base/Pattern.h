#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A piece of the text that was searched. It points into that text.
struct PatternGroup
{
    std::size_t End() const { return offset + text.size(); }

    std::string_view text;
    std::size_t offset = 0; ///< In bytes.
};

/// The whole match, and its groups by number: group 0 is the whole match again, and one that took no part is empty.
struct PatternMatch : PatternGroup
{
    std::vector<PatternGroup> groups;
};

/// A compiled regular expression over UTF-8, which any number of threads may use at once.
///
///     const Pattern s_tag("(?s)<(.+?)>");
///     for (const PatternMatch& match : s_tag.Matches(text))
///         names.emplace_back(match.groups[1].text);
///
/// Options are written inline, as above. `\s`, `\d` and `\w` know all of Unicode, and `$` also matches before a
/// final line feed. Bytes that are not UTF-8 match nothing. A search that would take absurdly long throws an Error.
class Pattern
{
public:
    /// Throws a FormatError that says where `expression` is wrong.
    explicit Pattern(std::string_view expression);

    /// Whether it matches anywhere in `text`.
    bool IsMatch(std::string_view text) const;

    /// From left to right, without overlaps.
    std::vector<PatternMatch> Matches(std::string_view text) const;

    /// `text` with `replacement`, as it stands, in place of every match.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    class Search;

    std::shared_ptr<const void> m_code;
};

} // namespace Engine

/*
 * Wraps PCRE2 for searching UTF-8 text. The constructor compiles an expression once, and each
 * query then runs its own Search, which keeps the match data and the position for that one pass.
 * Next must return true before Group is read, because Group looks at the offsets that the latest
 * match left behind. IsMatch stops after the first match, while Matches and Replace loop until
 * Next returns false.
 */
#include "engine/base/Pattern.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Engine
{
namespace
{

PCRE2_SPTR PatternUnits(std::string_view text)
{
    // An empty view may hold a null pointer, so an empty literal takes its place.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string DescribePatternError(int code)
{
    PCRE2_UCHAR message[256] = {};
    pcre2_get_error_message(code, message, sizeof message);
    return reinterpret_cast<const char*>(message);
}

} // namespace

/// One pass over one text.
class Pattern::Search
{
public:
    Search(const Pattern& pattern, std::string_view text)
        : m_code(static_cast<const pcre2_code*>(pattern.m_code.get())), m_text(text),
          m_data(pcre2_match_data_create_from_pattern(m_code, nullptr), pcre2_match_data_free)
    {
    }

    bool Next()
    {
        // Only an empty match at the very end moves m_from past the text, so this ends the pass
        // after it.
        if (m_from > m_text.size())
            return false;
        int result = Run(0);
        // Compiled code has a small stack; the interpreter's grows.
        if (result == PCRE2_ERROR_JIT_STACKLIMIT)
            result = Run(PCRE2_NO_JIT);
        if (result == PCRE2_ERROR_NOMATCH)
            return false;
        // Other negative codes are real failures, such as a match limit that was reached, and must
        // not pass for "no match".
        if (result < 0)
            throw Error("A pattern search failed: " + DescribePatternError(result));

        const PatternGroup whole = Group(0);
        // An empty match would be found again at the same place for ever, so the next search
        // starts one whole character later. With "x*" on "ab" the matches lie at 0, 1 and 2; then
        // m_from becomes 3 and the pass ends.
        m_from = whole.End();
        if (whole.text.empty() && m_from < m_text.size())
            NextCodePoint(m_text, m_from);
        else if (whole.text.empty())
            ++m_from;
        return true;
    }

    std::size_t GroupCount() const { return pcre2_get_ovector_count(m_data.get()); }

    PatternGroup Group(std::size_t number) const
    {
        // The offsets come in pairs: group 2 has its start at index 4 and its end at index 5.
        const PCRE2_SIZE* const ends = pcre2_get_ovector_pointer(m_data.get()) + 2 * number;
        return ends[0] == PCRE2_UNSET ? PatternGroup()
                                      : PatternGroup{m_text.substr(ends[0], ends[1] - ends[0]), ends[0]};
    }

private:
    int Run(std::uint32_t options) const
    {
        // The whole text goes in with a start offset, rather than a shortened view, so that
        // lookbehinds and anchors still see what comes before m_from.
        return pcre2_match(m_code, PatternUnits(m_text), m_text.size(), m_from, options, m_data.get(), nullptr);
    }

    // Borrowed from the Pattern, which must outlive the search. It stays declared before m_data,
    // whose initializer reads it.
    const pcre2_code* m_code;
    std::string_view m_text;
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> m_data;
    std::size_t m_from = 0;
};

Pattern::Pattern(std::string_view expression)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* const code = pcre2_compile(PatternUnits(expression), expression.size(),
                                           PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
    if (!code)
        throw FormatError(Format("Pattern '{0}', at byte {1}: {2}", expression, offset, DescribePatternError(error)));
    // The deleter stays with the pointer when it becomes a `const void` one, and copies of a
    // Pattern share the code.
    m_code = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
    // Where the system allows no compiled code, the interpreter serves.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
}

bool Pattern::IsMatch(std::string_view text) const
{
    return Search(*this, text).Next();
}

std::vector<PatternMatch> Pattern::Matches(std::string_view text) const
{
    std::vector<PatternMatch> matches;
    for (Search search(*this, text); search.Next();)
    {
        PatternMatch& match = matches.emplace_back(PatternMatch{search.Group(0)});
        for (std::size_t number = 0; number < search.GroupCount(); ++number)
            match.groups.push_back(search.Group(number));
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const
{
    std::string result;
    std::size_t copied = 0;
    // `copied` marks the end of the last match. The text between matches is copied over unchanged,
    // and the tail follows after the loop.
    for (Search search(*this, text); search.Next();)
    {
        const PatternGroup match = search.Group(0);
        result.append(text.substr(copied, match.offset - copied)).append(replacement);
        copied = match.End();
    }
    return result.append(text.substr(copied));
}

} // namespace Engine

/*
 * Splits text into lines and words by moving an offset over a view, copying out each piece.
 */
#include "engine/core/TextLines.h"

namespace engine
{

bool LineReader::next(std::string& line)
{
    if (m_at >= m_text.size())
        return false;
    std::size_t end = m_text.find('\n', m_at);
    if (end == std::string_view::npos)
        end = m_text.size();
    line.assign(m_text.substr(m_at, end - m_at));
    // Without a final newline this lands past the size, which the check at the top also ends on;
    // "a\n" leaves 2, so no empty line follows.
    m_at = end + 1;
    return true;
}

std::vector<std::string> splitWords(std::string_view text)
{
    constexpr std::string_view Space = " \t\n\v\f\r";
    std::vector<std::string> words;
    std::size_t at = text.find_first_not_of(Space);
    while (at != std::string_view::npos)
    {
        std::size_t end = text.find_first_of(Space, at);
        words.emplace_back(text.substr(at, end - at)); // to the end when there is no space after it
        at = text.find_first_not_of(Space, end);
    }
    return words;
}

} // namespace engine

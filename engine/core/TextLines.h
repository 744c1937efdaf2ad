#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Reads a text line by line as std::getline does (split at '\n', which is left out; a last line
/// without one counts; an empty text has no line), without a stream: the streams would bring the
/// whole locale machinery into the web build's download.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : m_text(text) {}
    /// The next line into `line`; false when there is none left.
    bool next(std::string& line);

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

/// The words of `text`, as `stream >> word` reads them: runs of anything but white space.
std::vector<std::string> splitWords(std::string_view text);

} // namespace engine

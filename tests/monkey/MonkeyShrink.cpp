#include "tests/monkey/MonkeyShrink.h"

#include <algorithm>

namespace monkey
{

namespace
{

std::vector<std::string> without(const std::vector<std::string>& lines, std::size_t begin, std::size_t end)
{
    std::vector<std::string> rest(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(begin));
    rest.insert(rest.end(), lines.begin() + static_cast<std::ptrdiff_t>(end), lines.end());
    return rest;
}

} // namespace

std::vector<std::string> shrinkScript(std::vector<std::string> lines,
                                      const std::function<bool(const std::vector<std::string>&)>& stillFails,
                                      int maxTries)
{
    // Cut the script into `parts` pieces and drop each in turn; a drop that still fails is kept
    // and the cut gets coarser again, else it gets finer, until single lines have been tried.
    std::size_t parts = 2;
    int tries = 0;
    while (lines.size() > 1 && tries < maxTries)
    {
        parts = std::min(parts, lines.size());
        const std::size_t size = (lines.size() + parts - 1) / parts;
        bool dropped = false;
        for (std::size_t begin = 0; begin < lines.size() && tries < maxTries; begin += size)
        {
            std::vector<std::string> rest = without(lines, begin, std::min(lines.size(), begin + size));
            ++tries;
            if (!rest.empty() && stillFails(rest))
            {
                lines = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped)
            continue;
        if (parts >= lines.size())
            break; // no single line can go
        parts = std::min(lines.size(), parts * 2);
    }
    return lines;
}

} // namespace monkey

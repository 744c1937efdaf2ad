#include "engine/core/TypeName.h"

#include <cctype>
#include <cstring>

namespace engine
{

namespace
{

/// Reads a <length><identifier> at `at` into `name`; false when there is none.
bool readSourceName(const char*& at, const char* end, std::string& name)
{
    if (at == end || !std::isdigit(static_cast<unsigned char>(*at)) || *at == '0')
        return false;
    std::size_t length = 0;
    while (at != end && std::isdigit(static_cast<unsigned char>(*at)))
    {
        length = length * 10 + static_cast<std::size_t>(*at++ - '0');
        if (length > static_cast<std::size_t>(end - at))
            return false;
    }
    name.assign(at, length);
    at += length;
    return true;
}

} // namespace

std::string unqualifiedClassName(const char* mangled)
{
    if (!mangled)
        return {};
    const char* at = mangled;
    const char* end = mangled + std::strlen(mangled);
    std::string name;
    if (at != end && *at == 'N')
    {
        ++at;
        // Every part up to the closing 'E'; the class is the last.
        while (at != end && *at != 'E')
            if (!readSourceName(at, end, name))
                return mangled;
        if (at == end || name.empty())
            return mangled;
        ++at;
    }
    else if (!readSourceName(at, end, name))
        return mangled;
    return at == end ? name : std::string(mangled);
}

} // namespace engine

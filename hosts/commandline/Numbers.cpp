#include "hosts/commandline/Numbers.h"

#include <charconv>
#include <cmath>

namespace host
{

bool readInteger(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

bool readUnsigned(const std::string& text, unsigned long long& value)
{
    // from_chars would take a minus sign for an unsigned type and wrap the number round.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && text[0] != '-' && error == std::errc() && stop == end;
}

bool readDecimal(const std::string& text, double& value)
{
    // from_chars takes no sign "+", no leading space and (in the general format) no hexadecimal;
    // it still reads "inf" and "nan", which no count or duration can be.
    const char* end = text.data() + text.size();
    double read = 0;
    auto [stop, error] = std::from_chars(text.data(), end, read, std::chars_format::general);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace host

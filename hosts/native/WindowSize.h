#pragma once

#include <string>

namespace host
{

/// Reads a window size given as "WxH" (both whole and positive, nothing after them) into the two
/// numbers; false, leaving them as they were, for anything else.
bool parseWindowSize(const std::string& text, int& width, int& height);

} // namespace host

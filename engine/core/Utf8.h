#pragma once

#include <string>

namespace engine
{

/// `text` as valid UTF-8: well-formed sequences stay as they are, and every byte that is not part
/// of one (a damaged file's name or data, a cut sequence, an overlong form, a surrogate) becomes
/// the four characters "\xNN", so that a log line is always valid text and a trace line valid JSON.
std::string validUtf8(const std::string& text);

} // namespace engine

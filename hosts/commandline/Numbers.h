#pragma once

#include <string>

namespace host
{

/// Reads a whole number written in decimal digits, with an optional leading minus, and nothing
/// else: "12abc", " 12", "+12", "1e3" and a number past the range are refused.
bool readInteger(const std::string& text, long long& value);

/// Reads a whole number from 0 to 2^64 - 1 in decimal digits and nothing else (no sign).
bool readUnsigned(const std::string& text, unsigned long long& value);

/// Reads a finite decimal number ("2", "-0.5", ".25", "1e-3") that is the whole text: trailing
/// letters, spaces, hexadecimal, "inf" and "nan" are refused.
bool readDecimal(const std::string& text, double& value);

} // namespace host

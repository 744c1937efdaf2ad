#pragma once

#include <functional>
#include <string>
#include <vector>

namespace monkey
{

/// Removes lines from a failing script for as long as `stillFails` holds, down to a script from
/// which no single line can go (delta debugging). Gives up after `maxTries` calls of
/// `stillFails`, keeping the smallest failing script found so far.
std::vector<std::string> shrinkScript(std::vector<std::string> lines,
                                      const std::function<bool(const std::vector<std::string>&)>& stillFails,
                                      int maxTries = 400);

} // namespace monkey

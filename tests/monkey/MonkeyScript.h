#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace monkey
{

/// Generates `events` lines of random play for the scenario runner from `seed`: taps anywhere
/// and on the game's buttons, drags from the medical bag onto the patient, down/move/up chains
/// (in order and out of it), the back key, going to the background and back, zoom reports good
/// and bad, the advertising notices, screenshots and dumps (written into `fileDir`). Walks
/// through the scenes by the main menu's play button, the four injury cards and the panel's
/// next, home and menu buttons, so a scene reached by those is covered as soon as it exists.
/// The same seed always gives the same lines.
std::vector<std::string> generateScript(std::uint64_t seed, int events, const std::string& fileDir);

/// The lines as one script text.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace monkey

#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Pieces of scenario scripts that walk the game into and around the treatment scenes, and
// readers for the node-tree dumps. Times leave room for every entry animation to settle.
namespace framescripts
{

/// Panel buttons by the y they stand at while the panel is open.
constexpr int HomeY = 650;
constexpr int MenuY = 513;
constexpr int SoundY = 376;
constexpr int NextY = 239;
constexpr int ShareY = 102;

/// From launch to the injury selection with its cards in place.
std::string launchToSelection();
/// On the settled injury selection, picks patient n (1 to 4) by its face and lets it greet.
std::string pickPatient(int patient);
/// From the settled injury selection into phase n (1 to 4 by its card, 5 through phase 4's
/// next button), settled: the transition is over and the bag has opened.
std::string selectionToPhase(int phase);
/// Opens the panel and waits until all its buttons stand in place.
std::string openPanel();
/// Taps the panel button standing at y.
std::string tapPanel(int y);

struct Point
{
    float x, y;
};
/// One finger's moves, a move every 8 points, from `from` through `to`.
std::string movesTo(Point from, Point to);
/// Wound care's bandaids: one each for the wounds in `wounds` (0 to 5), each taken from the bag,
/// brought down onto its wound from above and given the picker's design in `designs` (0 to 9).
/// `onShot` is put in while the third one lies on its wound, `pickerShot` while its picker shows.
std::string bandaids(const std::vector<int>& wounds, const std::vector<int>& designs, const std::string& onShot = "",
                     const std::string& pickerShot = "");
std::string dumpTo(const std::string& path);
std::string screenshotTo(const std::string& path);

using nlohmann::json;

json readJson(const std::string& path);
/// The first node (depth first) showing picture `file`, or null.
const json* findByFile(const json& node, const std::string& file);
/// The first node of class `className`, or null.
const json* findByClass(const json& node, const std::string& className);
/// The menu standing at design point (x, y) (within half a point), or null.
const json* findMenuAt(const json& tree, float x, float y);
/// The picture a menu's single button shows now (its visible picture child).
std::string buttonPicture(const json& menu);
/// Whether a menu's single button is visible.
bool buttonVisible(const json& menu);
float positionX(const json& node);
float positionY(const json& node);

} // namespace framescripts

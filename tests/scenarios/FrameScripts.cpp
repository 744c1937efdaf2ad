/*
 * Builds scenario scripts as plain text, one command per line, and searches the JSON node trees
 * that such scripts dump. The builders run nothing: a caller joins their strings in the order the
 * screens appear, launch first, then the selection, then a phase or the panel, since each piece
 * taps where the piece before it has left the game. A dump command names the path that is later
 * read back and searched. The find functions return pointers into the tree they are given, so that
 * tree must outlive the result.
 */
#include "tests/scenarios/FrameScripts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace framescripts
{

namespace
{

// Tap points of the cards for phases 1 to 4, indexed by phase - 1 and already in the "x y" form of
// a tap command.
const char* const kCards[4] = {"207 709", "207 298", "555 709", "555 298"};

} // namespace

std::string launchToSelection()
{
    return "wait 2.5\ntap 402 292\nwait 3\n";
}

std::string pickPatient(int patient)
{
    // The faces stand 140 points apart from x 174, so patient 3 is tapped at 174 + 140 * 2 = 454.
    return "tap " + std::to_string(174 + 140 * (patient - 1)) + " 54\nwait 1\n";
}

std::string selectionToPhase(int phase)
{
    // Phase 5 has no card, so it must be caught before the table is indexed. tapPanel adds no wait
    // of its own, hence the one here.
    if (phase == 5)
        return selectionToPhase(4) + openPanel() + tapPanel(NextY) + "wait 2\n";
    // The card leaves for 1.5 s, the page turns for 1 s, and the bag opens half a second later.
    return std::string("tap ") + kCards[phase - 1] + "\nwait 3.5\n";
}

std::string openPanel()
{
    return "tap 660 787\nwait 1\n";
}

std::string tapPanel(int y)
{
    return "tap 660 " + std::to_string(y) + "\n";
}

std::string movesTo(Point from, Point to)
{
    std::ostringstream out;
    float gap = std::hypot(to.x - from.x, to.y - from.y);
    // Rounding up keeps each step at 8 points or less: a gap of 309 gives 39 steps of about 7.9.
    // The minimum of 1 avoids a division by zero when both points coincide and still yields one
    // move.
    int steps = std::max(1, static_cast<int>(std::ceil(gap / 8)));
    for (int i = 1; i <= steps; ++i)
    {
        float k = static_cast<float>(i) / static_cast<float>(steps);
        out << "move " << from.x + (to.x - from.x) * k << " " << from.y + (to.y - from.y) * k << "\n";
    }
    return out.str();
}

std::string bandaids(const std::vector<int>& wounds, const std::vector<int>& designs, const std::string& onShot,
                     const std::string& pickerShot)
{
    const Point kWounds[6] = {{447, 711}, {260, 655}, {382, 608}, {290, 553}, {385, 505}, {483, 550}};
    const Point kDesigns[10] = {{130, 640}, {255, 640}, {380, 640}, {505, 640}, {633, 640},
                                {130, 400}, {255, 400}, {380, 400}, {505, 400}, {633, 400}};
    std::string script;
    // The shorter list decides how many bandaids are placed. The entries index the tables
    // unchecked, so they must stay within 0 to 5 and 0 to 9.
    for (std::size_t k = 0; k < wounds.size() && k < designs.size(); ++k)
    {
        Point wound = kWounds[wounds[k]];
        script += "down 80 591\n" + movesTo({80, 591}, {80, 900}) + movesTo({80, 900}, {wound.x, 900}) +
                  movesTo({wound.x, 900}, wound);
        // The finger is still down here, as the up command follows.
        if (k == 2)
            script += "wait 0.2\n" + onShot;
        script += "up " + std::to_string(wound.x) + " " + std::to_string(wound.y) + "\nwait 0.9\n";
        if (k == 2)
            script += pickerShot;
        Point design = kDesigns[designs[k]];
        script += "tap " + std::to_string(design.x) + " " + std::to_string(design.y) + "\nwait 0.7\n";
    }
    return script + "wait 1.2\n";
}

std::string dumpTo(const std::string& path)
{
    return "dump " + path + "\n";
}

std::string screenshotTo(const std::string& path)
{
    return "screenshot " + path + "\n";
}

json readJson(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text or an unreadable file gives a discarded value. Calling
    // value() on that throws, so check is_discarded() where a dump may be missing.
    return json::parse(text.str(), nullptr, false);
}

const json* findByFile(const json& node, const std::string& file)
{
    if (node.value("file", "") == file)
        return &node;
    if (node.contains("children"))
        for (const json& child : node["children"])
            if (const json* found = findByFile(child, file))
                return found;
    return nullptr;
}

const json* findByClass(const json& node, const std::string& className)
{
    if (node.value("class", "") == className)
        return &node;
    if (node.contains("children"))
        for (const json& child : node["children"])
            if (const json* found = findByClass(child, className))
                return found;
    return nullptr;
}

float positionX(const json& node)
{
    return node["position"][0].get<float>();
}

float positionY(const json& node)
{
    return node["position"][1].get<float>();
}

const json* findMenuAt(const json& tree, float x, float y)
{
    if (tree.value("class", "") == "QelButton" && std::fabs(positionX(tree) - x) < 0.5f &&
        std::fabs(positionY(tree) - y) < 0.5f)
        return &tree;
    if (tree.contains("children"))
        for (const json& child : tree["children"])
            if (const json* found = findMenuAt(child, x, y))
                return found;
    return nullptr;
}

std::string buttonPicture(const json& menu)
{
    for (const json& picture : menu["children"][0]["children"])
        if (picture.value("visible", false))
            return picture.value("file", "");
    return "";
}

bool buttonVisible(const json& menu)
{
    return menu["children"][0].value("visible", false);
}

} // namespace framescripts

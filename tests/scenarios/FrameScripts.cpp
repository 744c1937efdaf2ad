#include "tests/scenarios/FrameScripts.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace framescripts
{

namespace
{

const char* const kCards[4] = {"207 709", "207 298", "555 709", "555 298"};

} // namespace

std::string launchToSelection()
{
    return "wait 2.5\ntap 402 292\nwait 3\n";
}

std::string pickPatient(int patient)
{
    return "tap " + std::to_string(174 + 140 * (patient - 1)) + " 54\nwait 1\n";
}

std::string selectionToPhase(int phase)
{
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

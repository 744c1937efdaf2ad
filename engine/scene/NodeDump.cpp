/*
 * Writes a node tree as compact JSON by recursing depth first and appending to one string. Keys
 * come in a fixed order and number() gives floats one short form, which keeps the text comparable.
 */
#include "engine/scene/NodeDump.h"

#include "engine/core/Trace.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <cstdio>

namespace engine
{

namespace
{

std::string number(float value)
{
    // JSON has no infinity or NaN.
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
    std::string text = buffer;
    // The decimal point stops the trimming, so 100.000 becomes 100 and 1.500 becomes 1.5.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A small negative such as -0.0001 prints as -0.000 and trims to -0, which must match plain
    // zero.
    return text == "-0" ? "0" : text;
}

std::string pair(float a, float b)
{
    return "[" + number(a) + "," + number(b) + "]";
}

void dumpNode(const Node* node, std::string& out)
{
    out += "{\"class\":" + jsonQuote(classNameOf(node));
    // Name and file keys are left out when empty.
    if (!node->getName().empty())
        out += ",\"name\":" + jsonQuote(node->getName());
    std::string file = node->getDescriptionFile();
    if (!file.empty())
        out += ",\"file\":" + jsonQuote(file);
    out += ",\"position\":" + pair(node->getPosition().x, node->getPosition().y);
    out += ",\"scale\":" + pair(node->getScaleX(), node->getScaleY());
    out += ",\"rotation\":" + number(node->getRotation());
    out += ",\"anchor\":" + pair(node->getAnchorPoint().x, node->getAnchorPoint().y);
    out += std::string(",\"visible\":") + (node->isVisible() ? "true" : "false");
    // to_string promotes the byte to int, so it prints as a number.
    out += ",\"opacity\":" + std::to_string(node->getOpacity());
    out += ",\"z\":" + std::to_string(node->getZOrder());
    out += ",\"tag\":" + std::to_string(node->getTag());
    out += ",\"actions\":" + std::to_string(node->numberOfRunningActions());
    out += ",\"children\":[";
    bool first = true;
    for (const Node* child : node->getChildren())
    {
        if (!first)
            out += ",";
        first = false;
        dumpNode(child, out);
    }
    out += "]}";
}

} // namespace

std::string dumpNodeTree(const Node* root)
{
    // A null root still yields valid JSON.
    if (!root)
        return "null";
    std::string out;
    dumpNode(root, out);
    return out;
}

} // namespace engine

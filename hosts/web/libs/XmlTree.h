#pragma once

// The tree behind the XML library's handles in the browser build (see PugiXml.cpp).

#include <pugixml.hpp>

#include <cstddef>
#include <deque>
#include <string>

namespace pugi
{

/// One node of a parsed document. The library's header only names this type, so its layout is ours.
struct xml_node_struct
{
    xml_node_type type = node_null;
    std::string name;  ///< elements only
    std::string value; ///< text and CDATA only
    xml_node_struct* parent = nullptr;
    xml_node_struct* firstChild = nullptr;
    xml_node_struct* lastChild = nullptr;
    xml_node_struct* nextSibling = nullptr;
    xml_node_struct* previousSibling = nullptr;
};

} // namespace pugi

namespace host::xml
{

/// The document's own node, which owns every other node of its tree (stable addresses).
struct DocumentNode : pugi::xml_node_struct
{
    std::deque<pugi::xml_node_struct> nodes;

    /// A new last child of `under`.
    pugi::xml_node_struct* append(pugi::xml_node_struct* under, pugi::xml_node_type kind);
};

pugi::xml_node_struct* newDocumentNode();
void deleteDocumentNode(pugi::xml_node_struct* document);
bool isTextNode(const pugi::xml_node_struct* node);
const char* describeStatus(pugi::xml_parse_status status);

/// Reads `size` bytes into the (empty) document; the result says where reading stopped on an error.
pugi::xml_parse_result parseDocument(pugi::xml_node_struct* document, const char* data, std::size_t size,
                                     unsigned options, pugi::xml_encoding encoding);

} // namespace host::xml

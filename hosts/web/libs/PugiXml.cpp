// The read-only part of the XML library's interface that the engine uses, for the browser build,
// where the library's own source is not available. It is compiled against the library's own
// header, so callers see exactly the declared interface, and it reads documents the way the
// library's default options do: no declaration, instruction, comment or doctype nodes, no
// whitespace-only text, CDATA kept, the five named and the numeric character references
// expanded (others left as written), line ends normalised to '\n'. Only UTF-8 input is read.

#include "hosts/web/libs/XmlTree.h"

#include <cstring>

namespace pugi
{

using host::xml::isTextNode;

// A result counts as a failure until the parser gives it a status.
xml_parse_result::xml_parse_result() : status(status_internal_error), offset(0), encoding(encoding_auto) {}

xml_parse_result::operator bool() const
{
    return status == status_ok;
}

const char* xml_parse_result::description() const
{
    return host::xml::describeStatus(status);
}

xml_node::xml_node() : _root(nullptr) {}

// A node is only a handle: it owns nothing and is valid until its document is loaded again, reset
// or destroyed.
xml_node::xml_node(xml_node_struct* p) : _root(p) {}

// Its address is the "true" of the conversion below: a function pointer can be tested, but does
// not turn into a number as a bool would.
static void unspecifiedBoolNode(xml_node***) {}

xml_node::operator xml_node::unspecified_bool_type() const
{
    return _root ? unspecifiedBoolNode : nullptr;
}

bool xml_node::operator!() const
{
    return !_root;
}

// Compares identity: two nodes with equal names and contents are still different.
bool xml_node::operator==(const xml_node& r) const
{
    return _root == r._root;
}

bool xml_node::operator!=(const xml_node& r) const
{
    return _root != r._root;
}

bool xml_node::empty() const
{
    return !_root;
}

xml_node_type xml_node::type() const
{
    return _root ? _root->type : node_null;
}

// The text belongs to the node and lasts as long as it does. A null handle gives "", never a null
// pointer.
const char_t* xml_node::name() const
{
    return _root ? _root->name.c_str() : "";
}

const char_t* xml_node::value() const
{
    return _root ? _root->value.c_str() : "";
}

// Moving from a null handle gives another null handle, so a chain of steps needs a check only at
// its end.
xml_node xml_node::first_child() const
{
    return xml_node(_root ? _root->firstChild : nullptr);
}

xml_node xml_node::last_child() const
{
    return xml_node(_root ? _root->lastChild : nullptr);
}

xml_node xml_node::next_sibling() const
{
    return xml_node(_root ? _root->nextSibling : nullptr);
}

xml_node xml_node::previous_sibling() const
{
    return xml_node(_root ? _root->previousSibling : nullptr);
}

xml_node xml_node::parent() const
{
    return xml_node(_root ? _root->parent : nullptr);
}

// The first element of that name among the direct children; text and CDATA nodes are passed over.
// The name must not be null, as it is compared with a std::string.
xml_node xml_node::child(const char_t* name_) const
{
    for (xml_node_struct* node = _root ? _root->firstChild : nullptr; node; node = node->nextSibling)
        if (node->type == node_element && node->name == name_)
            return xml_node(node);
    return xml_node();
}

xml_node xml_node::next_sibling(const char_t* name_) const
{
    for (xml_node_struct* node = _root ? _root->nextSibling : nullptr; node; node = node->nextSibling)
        if (node->type == node_element && node->name == name_)
            return xml_node(node);
    return xml_node();
}

// Walks backwards, so the nearest earlier match is found first.
xml_node xml_node::previous_sibling(const char_t* name_) const
{
    for (xml_node_struct* node = _root ? _root->previousSibling : nullptr; node; node = node->previousSibling)
        if (node->type == node_element && node->name == name_)
            return xml_node(node);
    return xml_node();
}

xml_text xml_node::text() const
{
    return xml_text(_root);
}

// For "<a>x<b/>y</a>" the value of a is "x": just the first text child counts, and the pieces are
// not joined.
const char_t* xml_node::child_value() const
{
    return text().get();
}

const char_t* xml_node::child_value(const char_t* name_) const
{
    return child(name_).child_value();
}

xml_text::xml_text() : _root(nullptr) {}

xml_text::xml_text(xml_node_struct* root) : _root(root) {}

// A text node stands for itself; for another node its first direct text or CDATA child is used.
// Null is returned by the first test, before isTextNode() would read through it.
xml_node_struct* xml_text::_data() const
{
    if (!_root || isTextNode(_root))
        return _root;
    for (xml_node_struct* node = _root->firstChild; node; node = node->nextSibling)
        if (isTextNode(node))
            return node;
    return nullptr;
}

static void unspecifiedBoolText(xml_text***) {}

xml_text::operator xml_text::unspecified_bool_type() const
{
    return _data() ? unspecifiedBoolText : nullptr;
}

bool xml_text::operator!() const
{
    return !_data();
}

// Empty means that there is no text node. "<a><![CDATA[]]></a>" has one with an empty value, so
// this is false and as_string() gives "" instead of its default.
bool xml_text::empty() const
{
    return !_data();
}

const char_t* xml_text::get() const
{
    xml_node_struct* data = _data();
    return data ? data->value.c_str() : "";
}

const char_t* xml_text::as_string(const char_t* def) const
{
    xml_node_struct* data = _data();
    return data ? data->value.c_str() : def;
}

// The document owns its root and, through it, the whole tree. The nodes keep their own strings, so
// no buffer is held.
xml_document::xml_document() : xml_node(host::xml::newDocumentNode()), _buffer(nullptr) {}

xml_document::~xml_document()
{
    host::xml::deleteDocumentNode(_root);
}

// Every handle and every string pointer taken from the old tree dangles after this.
void xml_document::reset()
{
    host::xml::deleteDocumentNode(_root);
    _root = host::xml::newDocumentNode();
}

// The old tree goes first, so a failed load does not bring it back; the nodes read before the
// error stay in the new one.
xml_parse_result xml_document::load_buffer(const void* contents, size_t size, unsigned int options,
                                           xml_encoding encoding)
{
    reset();
    return host::xml::parseDocument(_root, static_cast<const char*>(contents), size, options, encoding);
}

// Null is read as an empty text and fails with status_no_document_element.
xml_parse_result xml_document::load_string(const char_t* contents, unsigned int options)
{
    reset();
    return host::xml::parseDocument(_root, contents, contents ? std::strlen(contents) : 0, options, encoding_utf8);
}

xml_node xml_document::document_element() const
{
    for (xml_node_struct* node = _root->firstChild; node; node = node->nextSibling)
        if (node->type == node_element)
            return xml_node(node);
    return xml_node();
}

} // namespace pugi

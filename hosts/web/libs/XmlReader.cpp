// Reads a document into the tree of XmlTree.h, as the XML library's default options do.

#include "hosts/web/libs/XmlTree.h"

#include <cstdint>
#include <cstring>

namespace host::xml
{

using pugi::xml_node_struct;
using pugi::xml_parse_result;
using pugi::xml_parse_status;

// Adds a node as the last child of `under`. The tree keeps the node's address, so `nodes` must be
// a container whose elements do not move as it grows.
pugi::xml_node_struct* DocumentNode::append(xml_node_struct* under, pugi::xml_node_type kind)
{
    nodes.emplace_back();
    xml_node_struct* node = &nodes.back();
    node->type = kind;
    node->parent = under;
    node->previousSibling = under->lastChild;
    if (under->lastChild)
        under->lastChild->nextSibling = node;
    else
        under->firstChild = node;
    under->lastChild = node;
    return node;
}

xml_node_struct* newDocumentNode()
{
    auto* document = new DocumentNode();
    document->type = pugi::node_document;
    return document;
}

// The cast holds only for a pointer from newDocumentNode(). It is needed because the nodes are
// stored in the DocumentNode and go with it; null is accepted.
void deleteDocumentNode(xml_node_struct* document)
{
    delete static_cast<DocumentNode*>(document);
}

bool isTextNode(const xml_node_struct* node)
{
    return node->type == pugi::node_pcdata || node->type == pugi::node_cdata;
}

// Returns string literals, so the caller has nothing to free. There is no default case: a value
// outside the list reaches the last line.
const char* describeStatus(xml_parse_status status)
{
    switch (status)
    {
    case pugi::status_ok:
        return "No error";
    case pugi::status_file_not_found:
        return "File was not found";
    case pugi::status_io_error:
        return "Error reading from file/stream";
    case pugi::status_out_of_memory:
        return "Could not allocate memory";
    case pugi::status_internal_error:
        return "Internal error occurred";
    case pugi::status_unrecognized_tag:
        return "Could not determine tag type";
    case pugi::status_bad_pi:
        return "Error parsing document declaration/processing instruction";
    case pugi::status_bad_comment:
        return "Error parsing comment";
    case pugi::status_bad_cdata:
        return "Error parsing CDATA section";
    case pugi::status_bad_doctype:
        return "Error parsing document type declaration";
    case pugi::status_bad_pcdata:
        return "Error parsing PCDATA section";
    case pugi::status_bad_start_element:
        return "Error parsing start element tag";
    case pugi::status_bad_attribute:
        return "Error parsing element attribute";
    case pugi::status_bad_end_element:
        return "Error parsing end element tag";
    case pugi::status_end_element_mismatch:
        return "Start-end tags mismatch";
    case pugi::status_append_invalid_root:
        return "Unable to append nodes: root is not an element or document";
    case pugi::status_no_document_element:
        return "No document element found";
    }
    return "Unknown error";
}

namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every byte from 0x80 up is accepted, so UTF-8 names pass through without their characters being
// decoded or checked.
bool isNameStart(char c)
{
    auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The lead byte tells the length and each further byte carries six bits: 0xE9 becomes C3 A9, and
// 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80)
        out += static_cast<char>(code);
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// The character a reference at `text` ("&...;") stands for, appended to `out`; the length of the
/// reference, or 0 when it is not one that is expanded (it then stays as written).
std::size_t expandReference(const char* text, std::size_t length, std::string& out)
{
    static const struct
    {
        const char* name;
        char value;
    } named[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};
    for (const auto& entry : named)
    {
        std::size_t n = std::strlen(entry.name);
        if (length >= n && std::memcmp(text, entry.name, n) == 0)
        {
            out += entry.value;
            return n;
        }
    }
    // The shortest numeric reference, such as "&#9;", has four characters.
    if (length < 4 || text[1] != '#')
        return 0;
    // Only a small x marks hexadecimal: in "&#X41;" the X is taken for a decimal digit, fails, and
    // the text stays as written.
    bool hex = text[2] == 'x';
    std::size_t i = hex ? 3 : 2;
    std::uint32_t code = 0;
    std::size_t digits = 0;
    // Eight digits at most keep `code` within 32 bits in either base. A longer number stops at a
    // digit instead of ';' and is refused, even when the extra digits are leading zeros.
    for (; i < length && text[i] != ';' && digits < 8; ++i, ++digits)
    {
        char c = text[i];
        int value = c >= '0' && c <= '9' ? c - '0' : -1;
        if (hex && value < 0)
            value = c >= 'a' && c <= 'f' ? c - 'a' + 10 : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1);
        if (value < 0)
            return 0;
        // For "&#x41;" the code goes 4, then 4 * 16 + 1 = 65, which is 'A'; the length returned is
        // 6.
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
    }
    if (i >= length || text[i] != ';' || digits == 0 || code > 0x10FFFF)
        return 0;
    appendUtf8(out, code);
    return i + 1;
}

/// Character data as stored: line ends normalised, and references expanded when asked.
std::string decodeText(const char* text, std::size_t length, bool references)
{
    std::string out;
    // Enough for the whole result, since a reference is always longer than the bytes it expands
    // to.
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        char c = text[i];
        // "\r\n" and a lone '\r' both become one '\n'. A carriage return written as "&#13;" is
        // appended by expandReference() and stays.
        if (c == '\r')
        {
            out += '\n';
            if (i + 1 < length && text[i + 1] == '\n')
                ++i;
            continue;
        }
        // What was expanded is not read again: "&amp;lt;" gives "&lt;", not "<". The loop itself
        // adds the last step, hence `used - 1` below.
        std::size_t used = references && c == '&' ? expandReference(text + i, length - i, out) : 0;
        if (used > 0)
            i += used - 1;
        else
            out += c;
    }
    return out;
}

// Reads the data in one pass. m_pos moves forward over it, and m_cursor is the open element that
// new nodes go under. Nesting is followed through the parent links, not by recursion, so deep
// documents use no more stack.
class Parser
{
public:
    Parser(DocumentNode& document, const char* data, std::size_t size)
        : m_document(document), m_data(data), m_size(size), m_cursor(&document)
    {
    }

    xml_parse_result run()
    {
        xml_parse_status status = pugi::status_ok;
        // Each call either moves m_pos on or returns an error, so the loop ends.
        while (status == pugi::status_ok && m_pos < m_size)
            status = m_data[m_pos] == '<' ? markup() : text();
        // An element is still open at the end of the data, as in "<a><b></b>".
        if (status == pugi::status_ok && m_cursor != &m_document)
            status = pugi::status_end_element_mismatch;
        if (status == pugi::status_ok && !hasElement())
            status = pugi::status_no_document_element;
        xml_parse_result result;
        result.status = status;
        // On an error, the place where reading stopped, counted after a byte order mark if there
        // was one.
        result.offset = static_cast<std::ptrdiff_t>(status == pugi::status_ok ? 0 : m_pos);
        result.encoding = pugi::encoding_utf8;
        return result;
    }

private:
    bool startsWith(const char* prefix) const
    {
        std::size_t n = std::strlen(prefix);
        // m_pos never passes m_size, so the subtraction does not wrap.
        return m_size - m_pos >= n && std::memcmp(m_data + m_pos, prefix, n) == 0;
    }

    /// Moves past the next `terminator`; false (at the end of the data) when there is none.
    bool skipPast(const char* terminator)
    {
        std::size_t n = std::strlen(terminator);
        for (std::size_t at = m_pos; at + n <= m_size; ++at)
            if (std::memcmp(m_data + at, terminator, n) == 0)
            {
                m_pos = at + n;
                return true;
            }
        m_pos = m_size;
        return false;
    }

    void skipSpace()
    {
        while (m_pos < m_size && isSpace(m_data[m_pos]))
            ++m_pos;
    }

    // Empty, with m_pos unmoved, when no name starts here; otherwise m_pos is left just after the
    // name.
    std::string name()
    {
        std::size_t start = m_pos;
        if (m_pos < m_size && isNameStart(m_data[m_pos]))
            while (m_pos < m_size && isNameChar(m_data[m_pos]))
                ++m_pos;
        return std::string(m_data + start, m_pos - start);
    }

    bool hasElement() const
    {
        for (const xml_node_struct* node = m_document.firstChild; node; node = node->nextSibling)
            if (node->type == pugi::node_element)
                return true;
        return false;
    }

    // Called with m_pos on a '<'. Comments and instructions are passed over without a node; any
    // other "<!" form that is not matched here ends as an unrecognized tag.
    xml_parse_status markup()
    {
        if (startsWith("<?"))
            return skipPast("?>") ? pugi::status_ok : pugi::status_bad_pi;
        if (startsWith("<!--"))
            return skipPast("-->") ? pugi::status_ok : pugi::status_bad_comment;
        if (startsWith("<![CDATA["))
            return cdata();
        if (startsWith("<!DOCTYPE"))
            return doctype();
        if (startsWith("</"))
            return endElement();
        if (m_pos + 1 < m_size && isNameStart(m_data[m_pos + 1]))
            return startElement();
        return pugi::status_unrecognized_tag;
    }

    xml_parse_status cdata()
    {
        m_pos += std::strlen("<![CDATA[");
        std::size_t start = m_pos;
        if (!skipPast("]]>"))
            return pugi::status_bad_cdata;
        xml_node_struct* node = m_document.append(m_cursor, pugi::node_cdata);
        // m_pos is already past "]]>", hence the 3. In "<![CDATA[a]]>" the text starts at 9 and
        // m_pos is 13, so its length is 1. References are left alone, and an empty section still
        // gets its node.
        node->value = decodeText(m_data + start, m_pos - 3 - start, false);
        return pugi::status_ok;
    }

    /// Skips the declaration with its internal subset: brackets nest, quotes hide markup.
    xml_parse_status doctype()
    {
        int depth = 0;
        // Starts after "<!", so that the declaration's own '<' is not counted. In "<!DOCTYPE a
        // [<!ELEMENT a ANY>]>" the depth goes 1, 2, 1, 0, and the last '>' ends it.
        for (m_pos += 2; m_pos < m_size; ++m_pos)
        {
            char c = m_data[m_pos];
            if (c == '"' || c == '\'')
            {
                const void* close = std::memchr(m_data + m_pos + 1, c, m_size - m_pos - 1);
                if (!close)
                    break;
                // Left on the closing quote; the loop steps over it. A quote that is never closed
                // makes the doctype bad.
                m_pos = static_cast<std::size_t>(static_cast<const char*>(close) - m_data);
            }
            else if (c == '[' || c == '<')
                ++depth;
            else if (c == ']' || (c == '>' && depth > 0))
                --depth;
            else if (c == '>')
            {
                ++m_pos;
                return pugi::status_ok;
            }
        }
        return pugi::status_bad_doctype;
    }

    xml_parse_status endElement()
    {
        m_pos += 2;
        // No space may come before the name: "</ a>" gives an empty name and then fails at the
        // 'a'.
        std::string closing = name();
        skipSpace();
        if (m_pos >= m_size || m_data[m_pos] != '>')
            return pugi::status_bad_end_element;
        // Only the innermost open element can be closed: "<a><b></a>" fails here because b is
        // open. The first test catches an end tag with nothing open.
        if (m_cursor == &m_document || closing != m_cursor->name)
            return pugi::status_end_element_mismatch;
        ++m_pos;
        m_cursor = m_cursor->parent;
        return pugi::status_ok;
    }

    xml_parse_status startElement()
    {
        ++m_pos;
        // Added before the tag is known to be complete, so a document that fails in this tag still
        // holds the element.
        xml_node_struct* element = m_document.append(m_cursor, pugi::node_element);
        element->name = name();
        while (true)
        {
            // Noted before the space is skipped, because an attribute needs space before it: <a
            // b="1"c="2"> is refused.
            bool spaced = m_pos < m_size && isSpace(m_data[m_pos]);
            skipSpace();
            if (m_pos >= m_size)
                return pugi::status_bad_start_element;
            if (startsWith("/>"))
            {
                // An empty element is never opened: m_cursor stays on the parent, where the next
                // sibling belongs.
                m_pos += 2;
                return pugi::status_ok;
            }
            if (m_data[m_pos] == '>')
            {
                ++m_pos;
                m_cursor = element;
                return pugi::status_ok;
            }
            if (!isNameStart(m_data[m_pos]))
                return pugi::status_bad_start_element;
            if (!spaced)
                return pugi::status_bad_attribute;
            if (!skipAttribute())
                return pugi::status_bad_attribute;
        }
    }

    /// Attributes are checked and skipped: nothing the engine reads is an attribute.
    bool skipAttribute()
    {
        // Called to move past the name; startElement() has checked its first character.
        name();
        skipSpace();
        if (m_pos >= m_size || m_data[m_pos] != '=')
            return false;
        ++m_pos;
        skipSpace();
        if (m_pos >= m_size || (m_data[m_pos] != '"' && m_data[m_pos] != '\''))
            return false;
        char quote = m_data[m_pos++];
        // Only the same quote ends the value, so b="x>y" or b="it's" does not end early. The
        // contents are not checked.
        const void* close = std::memchr(m_data + m_pos, quote, m_size - m_pos);
        if (!close)
            return false;
        m_pos = static_cast<std::size_t>(static_cast<const char*>(close) - m_data) + 1;
        return true;
    }

    // Reads up to the next '<' or the end of the data. In "<a> x </a>" the value is " x ": spaces
    // around real text are kept.
    xml_parse_status text()
    {
        std::size_t start = m_pos;
        bool blank = true;
        for (; m_pos < m_size && m_data[m_pos] != '<'; ++m_pos)
            blank = blank && isSpace(m_data[m_pos]);
        // Text outside the document element and whitespace between elements are not kept.
        if (!blank && m_cursor != &m_document)
        {
            xml_node_struct* node = m_document.append(m_cursor, pugi::node_pcdata);
            node->value = decodeText(m_data + start, m_pos - start, true);
        }
        return pugi::status_ok;
    }

    DocumentNode& m_document;
    // Borrowed from the caller; it has to last only while run() works, as the nodes copy their
    // text.
    const char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    // The document node itself while no element is open.
    xml_node_struct* m_cursor;
};

// Recognizes UTF-16 by its byte order mark or by a '<' stored in two bytes, in either byte order.
bool hasOtherEncoding(const char* data, std::size_t size)
{
    // Past the end it gives 0x100, which equals no byte, so data of zero or one byte matches
    // nothing.
    auto byte = [&](std::size_t i) { return i < size ? static_cast<unsigned char>(data[i]) : 0x100u; };
    return (byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE) ||
           (byte(0) == 0 && byte(1) == '<') || (byte(0) == '<' && byte(1) == 0);
}

} // namespace

// `document` must come from newDocumentNode(), as the last line casts it back. The options have no
// effect.
xml_parse_result parseDocument(xml_node_struct* document, const char* data, std::size_t size, unsigned /*options*/,
                               pugi::xml_encoding encoding)
{
    bool utf8 = encoding == pugi::encoding_auto || encoding == pugi::encoding_utf8;
    if ((!data && size > 0) || !utf8 || hasOtherEncoding(data, size))
    {
        xml_parse_result refused;
        // Null data with a size counts as a read error, and data in another encoding as an
        // internal one. The tree is left untouched.
        refused.status = data ? pugi::status_internal_error : pugi::status_io_error;
        return refused;
    }
    // Null with size 0 is an empty document; the parser then has a real pointer to work with and
    // reports that there is no element.
    if (!data)
        data = "";
    // The UTF-8 byte order mark is dropped; otherwise it would be read as text before the first
    // tag.
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0)
    {
        data += 3;
        size -= 3;
    }
    return Parser(*static_cast<DocumentNode*>(document), data, size).run();
}

} // namespace host::xml

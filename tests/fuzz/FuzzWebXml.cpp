// The web build's XML reader: any bytes parse to a tree that can be walked, or are refused with
// an offset inside the input.

#include <pugixml.hpp>

#include "tests/fuzz/FuzzSupport.h"

#include <cstring>

namespace
{

std::size_t walk(const pugi::xml_node& node, int depth)
{
    fuzzsupport::expect(depth < 100000, "a tree of bounded depth");
    std::size_t count = 1 + std::strlen(node.name()) + std::strlen(node.text().get());
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        count += walk(child, depth + 1);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(data, size);
    if (!result)
    {
        fuzzsupport::expect(result.offset >= 0 && static_cast<std::size_t>(result.offset) <= size,
                            "the error offset lies in the input");
        fuzzsupport::expect(result.description() && *result.description(), "an error has a description");
        return 0;
    }
    (void)walk(document, 0);
    (void)document.child("plist").child("dict").child("key").text().get();
    return 0;
}

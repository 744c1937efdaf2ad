// A probe of the XML and inflate interfaces, built twice: once on the real libraries and once on
// the web build's own implementation of them (hosts/web/libs), so that the tests can compare what
// each makes of the same input.
//   xml FILE       the parse status, then the tree: one node a line, indented, "type name [value]"
//   inflate FILE   what the engine's inflate loop makes of it: "ok SIZE HASH" or "failed"

#include <pugixml.hpp>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

std::vector<unsigned char> readAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint64_t hashOf(const std::vector<unsigned char>& bytes)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

void dumpTree(const pugi::xml_node& node, int depth)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    {
        std::printf("%*s%d %s [%s] text=[%s]\n", depth * 2, "", static_cast<int>(child.type()), child.name(),
                    child.value(), child.text().get());
        dumpTree(child, depth + 1);
    }
}

int probeXml(const char* path)
{
    std::vector<unsigned char> bytes = readAll(path);
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    std::printf("status %d %s\n", static_cast<int>(result.status), result.description());
    if (result)
    {
        dumpTree(document, 0);
        pugi::xml_node dict = document.child("plist").child("dict");
        for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
            std::printf("key %s -> %s %s\n", key.text().get(), key.next_sibling().name(),
                        key.next_sibling().text().get());
    }
    return 0;
}

// The engine's loop (ParticleTexture::inflate): 16 KB pieces until the stream ends.
int probeInflate(const char* path)
{
    std::vector<unsigned char> in = readAll(path);
    z_stream stream{};
    if (in.empty() || inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK)
    {
        std::printf("failed start\n");
        return 0;
    }
    stream.next_in = in.data();
    stream.avail_in = static_cast<uInt>(in.size());
    std::vector<unsigned char> out;
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK)
    {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_BUF_ERROR;
    }
    inflateEnd(&stream);
    if (status == Z_STREAM_END)
        std::printf("ok %zu %016llx\n", out.size(), static_cast<unsigned long long>(hashOf(out)));
    else
        std::printf("failed\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::string what = argv[1];
    if (what == "xml")
        return probeXml(argv[2]);
    if (what == "inflate")
        return probeInflate(argv[2]);
    return 2;
}

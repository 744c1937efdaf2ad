// The web build's inflater against zlib, through the engine's own inflate loop: the same bytes
// for every stream that zlib reads, and a refusal wherever zlib refuses.
#include "tests/weblibs/ProbeRun.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace
{

/// `data` deflated by zlib: windowBits 15 makes the zlib wrapper, 31 the gzip one.
std::string deflated(const std::string& data, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string picturelike(std::size_t size)
{
    std::mt19937 random(7);
    std::string data;
    while (data.size() < size)
        data.append(static_cast<std::size_t>(random() % 40), static_cast<char>(random() % 7)); // runs, as in pixels
    data.resize(size);
    return data;
}

bool fails(const std::string& out)
{
    return out.rfind("failed", 0) == 0;
}

TEST(Inflate, GivesZlibsBytesForGzipAndZlibStreams)
{
    for (int windowBits : {15, 31})
        for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(16384), std::size_t(300000)})
        {
            weblibs::ProbeOutputs out = weblibs::runProbes("inflate", deflated(picturelike(size), windowBits));
            EXPECT_EQ(out.ours, out.real) << "window bits " << windowBits << ", " << size << " bytes";
            EXPECT_FALSE(fails(out.real));
        }
}

TEST(Inflate, ReadsGzipHeadersWithNameAndComment)
{
    std::string gzip = deflated("a picture", 31);
    gzip[3] = 8 | 16; // a name and a comment follow the fixed header
    gzip.insert(10, std::string("name.png\0a comment\0", 19));
    weblibs::ProbeOutputs out = weblibs::runProbes("inflate", gzip);
    EXPECT_EQ(out.ours, out.real);
    EXPECT_FALSE(fails(out.real));
}

TEST(Inflate, RefusesWhatZlibRefuses)
{
    std::string good = deflated(picturelike(50000), 31);
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x55;
    std::string badTrailer = good;
    badTrailer[badTrailer.size() - 6] ^= 1; // the checksum
    std::string zlibBadChecksum = deflated(picturelike(5000), 15);
    zlibBadChecksum.back() ^= 1;
    const std::string broken[] = {
        good.substr(0, good.size() / 2), good.substr(0, good.size() - 3), flipped, badTrailer, zlibBadChecksum,
        "not compressed at all",         std::string("\x1f\x8b", 2)};
    for (const std::string& input : broken)
    {
        weblibs::ProbeOutputs out = weblibs::runProbes("inflate", input);
        EXPECT_TRUE(fails(out.real)) << out.real;
        EXPECT_TRUE(fails(out.ours)) << out.ours;
    }
}

} // namespace

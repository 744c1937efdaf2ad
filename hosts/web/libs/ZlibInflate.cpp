// The inflating part of zlib's interface for the browser build, where zlib's source is not
// available. Compiled against zlib's own header; the decompression itself is the deflate decoder
// that the engine's picture reader already carries. The whole stream is decoded on the first call
// and handed out in the caller's pieces, with zlib's return codes: Z_OK while output remains,
// Z_STREAM_END with the last piece, Z_DATA_ERROR for corrupt data or a failed checksum, and
// Z_MEM_ERROR past MaxOutputBytes. The gzip and zlib wrappers are read here, and their CRC-32,
// Adler-32 and length fields checked as zlib does.

#include <zlib.h>

#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

struct internal_state
{
    std::vector<unsigned char> output;
    std::size_t delivered = 0;
    bool decoded = false;
    int windowBits = MAX_WBITS;
    int failure = Z_OK; // once set, every later call returns it
};

namespace
{

// Far beyond any picture the engine inflates; a bomb is refused instead of filling the heap.
constexpr std::size_t MaxOutputBytes = 256u << 20;

std::uint32_t crc32Of(const unsigned char* data, std::size_t size)
{
    static std::uint32_t table[256];
    static bool ready = false;
    if (!ready)
    {
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32Of(const unsigned char* data, std::size_t size)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t i = 0; i < size; ++i)
    {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::uint32_t littleEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint32_t bigEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

/// Inflates raw deflate data, growing the output until it fits or passes the limit.
int inflateRaw(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out)
{
    // The decoder wants a few bytes past the stream's end to read its last code (in a picture
    // file the checksum and the next chunk follow): zeros, which belong to no stream, are given.
    std::vector<unsigned char> padded(data, data + size);
    padded.resize(size + 8, 0);
    std::size_t capacity = size * 4 + 1024;
    while (true)
    {
        out.resize(capacity);
        int produced = stbi_zlib_decode_noheader_buffer(reinterpret_cast<char*>(out.data()), static_cast<int>(capacity),
                                                        reinterpret_cast<const char*>(padded.data()),
                                                        static_cast<int>(padded.size()));
        if (produced >= 0)
        {
            out.resize(static_cast<std::size_t>(produced));
            return Z_OK;
        }
        const char* reason = stbi_failure_reason();
        if (!reason || std::strcmp(reason, "output buffer limit") != 0)
            return Z_DATA_ERROR;
        if (capacity >= MaxOutputBytes)
            return Z_MEM_ERROR;
        capacity = capacity * 2 > MaxOutputBytes ? MaxOutputBytes : capacity * 2;
    }
}

/// Where the deflate data of a gzip member starts, or 0 when the header is not a valid one.
std::size_t gzipHeaderLength(const unsigned char* data, std::size_t size)
{
    if (size < 18 || data[0] != 0x1F || data[1] != 0x8B || data[2] != 8)
        return 0;
    unsigned flags = data[3];
    std::size_t at = 10;
    if (flags & 4) // extra field
    {
        at += 2 + (std::size_t(data[10]) | std::size_t(data[11]) << 8);
    }
    for (unsigned zeroTerminated : {8u, 16u}) // name, comment
        if (flags & zeroTerminated)
        {
            while (at < size && data[at] != 0)
                ++at;
            ++at;
        }
    if (flags & 2) // header CRC
        at += 2;
    return at + 8 <= size ? at : 0;
}

int decodeGzip(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out)
{
    std::size_t start = gzipHeaderLength(data, size);
    if (start == 0)
        return Z_DATA_ERROR;
    int status = inflateRaw(data + start, size - start - 8, out);
    if (status != Z_OK)
        return status;
    const unsigned char* trailer = data + size - 8;
    bool intact = littleEndian32(trailer) == crc32Of(out.data(), out.size()) &&
                  littleEndian32(trailer + 4) == static_cast<std::uint32_t>(out.size());
    return intact ? Z_OK : Z_DATA_ERROR;
}

int decodeZlib(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out)
{
    bool header = size >= 6 && (data[0] & 0x0F) == 8 && (data[0] >> 4) <= 7 && (data[0] * 256u + data[1]) % 31 == 0 &&
                  !(data[1] & 0x20);
    if (!header)
        return Z_DATA_ERROR;
    int status = inflateRaw(data + 2, size - 6, out);
    if (status != Z_OK)
        return status;
    return bigEndian32(data + size - 4) == adler32Of(out.data(), out.size()) ? Z_OK : Z_DATA_ERROR;
}

/// Decodes everything given so far, by the wrapper that the window bits allow and the data has.
int decodeAll(internal_state& state, const unsigned char* data, std::size_t size)
{
    bool gzip = size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
    if (state.windowBits < 0)
        return inflateRaw(data, size, state.output);
    if (gzip && state.windowBits >= 16 + 8)
        return decodeGzip(data, size, state.output);
    if (state.windowBits >= 32 + 8 || state.windowBits <= MAX_WBITS)
        return decodeZlib(data, size, state.output);
    return Z_DATA_ERROR;
}

} // namespace

extern "C"
{

    int inflateInit2_(z_streamp strm, int windowBits, const char* version, int streamSize)
    {
        if (!version || version[0] != ZLIB_VERSION[0] || streamSize != static_cast<int>(sizeof(z_stream)))
            return Z_VERSION_ERROR;
        if (!strm)
            return Z_STREAM_ERROR;
        strm->msg = nullptr;
        strm->total_in = 0;
        strm->total_out = 0;
        strm->state = new (std::nothrow) internal_state();
        if (!strm->state)
            return Z_MEM_ERROR;
        strm->state->windowBits = windowBits;
        return Z_OK;
    }

    int inflateInit_(z_streamp strm, const char* version, int streamSize)
    {
        return inflateInit2_(strm, MAX_WBITS, version, streamSize);
    }

    int inflate(z_streamp strm, int /*flush*/)
    {
        if (!strm || !strm->state || !strm->next_out)
            return Z_STREAM_ERROR;
        internal_state& state = *strm->state;
        if (state.failure != Z_OK)
            return state.failure;
        if (!state.decoded)
        {
            if (strm->avail_in == 0)
                return Z_BUF_ERROR;
            int status = decodeAll(state, strm->next_in, strm->avail_in);
            strm->total_in += strm->avail_in;
            strm->next_in += strm->avail_in;
            strm->avail_in = 0;
            state.decoded = true;
            if (status != Z_OK)
            {
                state.failure = status;
                strm->msg = const_cast<char*>(status == Z_MEM_ERROR ? "output too large" : "invalid compressed data");
                return status;
            }
        }
        std::size_t left = state.output.size() - state.delivered;
        std::size_t piece = left < strm->avail_out ? left : strm->avail_out;
        if (piece > 0)
            std::memcpy(strm->next_out, state.output.data() + state.delivered, piece);
        state.delivered += piece;
        strm->next_out += piece;
        strm->avail_out -= static_cast<uInt>(piece);
        strm->total_out += piece;
        return state.delivered == state.output.size() ? Z_STREAM_END : Z_OK;
    }

    int inflateEnd(z_streamp strm)
    {
        if (!strm || !strm->state)
            return Z_STREAM_ERROR;
        delete strm->state;
        strm->state = nullptr;
        return Z_OK;
    }

} // extern "C"

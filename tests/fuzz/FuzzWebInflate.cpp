// The web build's inflater, driven as the engine drives zlib: any bytes inflate to a stream's
// end or fail with one of zlib's codes, without reading or writing past a buffer.

#include <zlib.h>

#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    z_stream stream{};
    fuzzsupport::expect(inflateInit2(&stream, 32 + MAX_WBITS) == Z_OK, "the inflater starts");
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::uint8_t chunk[16384];
    std::size_t total = 0;
    int status = Z_OK;
    while (status == Z_OK && total < (64u << 20))
    {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        fuzzsupport::expect(stream.avail_out <= sizeof chunk, "output stays in the caller's buffer");
        total += sizeof chunk - stream.avail_out;
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break; // the input ran out before the stream ended
    }
    fuzzsupport::expect(status == Z_OK || status == Z_STREAM_END || status == Z_DATA_ERROR || status == Z_BUF_ERROR ||
                            status == Z_MEM_ERROR,
                        "one of zlib's codes");
    inflateEnd(&stream);
    return 0;
}

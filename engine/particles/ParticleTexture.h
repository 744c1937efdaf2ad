#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class Texture2D;
struct ParticleDescription;

/// Finds the picture of a particle description: the named picture file when it exists, else the
/// picture carried inside the description (base64 of a gzip- or zlib-compressed picture file).
class ParticleTexture
{
public:
    /// The texture for `description`, read from `descriptionFile`. Embedded pictures are cached
    /// under the texture file name (or the description's name when it has none), so every system
    /// of one description shares one texture. When nothing usable is found, logs one line naming
    /// the description and gives the placeholder checker. Null only without GL.
    static Texture2D* load(const ParticleDescription& description, const std::string& descriptionFile);

    /// Base64 text (whitespace ignored) to bytes. False on any other character or a bad length.
    static bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out);
    /// Inflates gzip or zlib data. Refuses output larger than `limitBytes` and data that ends
    /// before the stream does. On failure says why in `error`.
    static bool inflate(const std::vector<std::uint8_t>& compressed, std::vector<std::uint8_t>& out, std::string& error,
                        std::size_t limitBytes = 64u << 20);
    /// The picture file bytes of an embedded texture: inflated, or as they are when the data is
    /// already a PNG file.
    static bool decodeEmbedded(const std::string& base64, std::vector<std::uint8_t>& picture, std::string& error);
};

} // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{

/// A PNG may carry an image-data chunk of no bytes; the decoder we use copies from such a chunk
/// through a null pointer when it comes first, which is undefined. When `data` is a PNG with such
/// chunks, fills `out` with the same PNG without them (they hold nothing) and returns true;
/// otherwise leaves `out` alone and returns false. A damaged chunk list is left to the decoder.
bool withoutEmptyImageData(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out);

} // namespace engine

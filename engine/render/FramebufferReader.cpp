/*
 * Copies the window's pixels into an image, flipping the rows and forcing full alpha. A size of
 * zero or less gives an empty Image. Framebuffer 0 stays bound and the pack alignment stays 1
 * afterwards.
 */
#include "engine/render/FramebufferReader.h"

#include "engine/render/GLCheck.h"

#include <cstring>
#include <vector>

namespace engine
{

Image readWindowFramebuffer(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    // Widening width first keeps the product from overflowing int.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, 0));
    GL_CALL(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    GL_CALL(glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data()));
    // GL rows run bottom-up; pictures run top-down. The window is opaque whatever alpha it holds.
    std::vector<std::uint8_t> rows(pixels.size());
    size_t stride = static_cast<size_t>(width) * 4;
    // With height 3, row 0 is copied from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rows[static_cast<size_t>(y) * stride], &pixels[static_cast<size_t>(height - 1 - y) * stride],
                    stride);
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    return Image(width, height, std::move(rows));
}

} // namespace engine

/*
 * Supplies the decode pool with its job: read a file, decode it, then run the finishing step on
 * the same thread.
 */
#include "engine/resources/ImageDecodePool.h"

#include "engine/resources/FileUtils.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine
{

namespace
{
void decodeFile(const std::string& path, Image& image, const std::function<void(Image&)>& finish)
{
    std::vector<std::uint8_t> bytes;
    image = Image();
    if (FileUtils::getInstance().readFile(path, bytes))
        image.decode(bytes.data(), bytes.size());
    // Failures skip `finish`, so it can count on having pixels; with several workers it may run on
    // several threads at once.
    if (finish && !image.isEmpty())
        finish(image);
}
} // namespace

ImageDecodePool::ImageDecodePool(int threads, std::function<void(Image&)> finish)
    : DecodePool<Image>(threads, [finish = std::move(finish)](const std::string& path, Image& image)
                        { decodeFile(path, image, finish); })
{
}

} // namespace engine

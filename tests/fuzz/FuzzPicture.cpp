// Pictures through the engine's PNG decoder: any bytes decode to a whole image or are
// refused with one error line that gives a reason.

#include "engine/resources/Image.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::quietLog();
    int errorsBefore = fuzzsupport::errorLines();
    engine::Image image;
    if (!image.loadMemory(data, size, "fuzz.png"))
    {
        fuzzsupport::expect(image.isEmpty(), "a refused picture leaves no pixels");
        fuzzsupport::expect(fuzzsupport::errorLines() == errorsBefore + 1, "one error line per refused picture");
        return 0;
    }
    fuzzsupport::expect(image.getWidth() > 0 && image.getHeight() > 0, "a picture has pixels");
    fuzzsupport::expect(image.getData().size() == static_cast<std::size_t>(image.getWidth()) *
                                                      static_cast<std::size_t>(image.getHeight()) * 4,
                        "four bytes a pixel");
    // The last pixel is readable (the buffer really is that large).
    (void)image.pixelAt(image.getWidth() - 1, image.getHeight() - 1);
    return 0;
}

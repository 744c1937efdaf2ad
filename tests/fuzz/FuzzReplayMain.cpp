// Runs a fuzz target over files, for builds without the fuzzer: every file named, and every
// file in every folder named. The test suite replays the seed corpora and the inputs that once
// failed (regressions/<target>/), under the sanitizers too.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{

void runFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i)
    {
        std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path))
        {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                    runFile(entry.path()), ++inputs;
        }
        else if (std::filesystem::is_regular_file(path))
            runFile(path), ++inputs;
        else
        {
            std::fprintf(stderr, "fuzz replay: no such file or folder %s\n", argv[i]);
            return 2;
        }
    }
    std::printf("fuzz replay: %zu inputs\n", inputs);
    return 0;
}

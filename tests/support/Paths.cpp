/*
 * Answers where tests find their inputs and put their scratch files, from build-time macros and
 * two environment variables; a variable that is set but empty counts as unset.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <vector>

namespace testsupport
{

std::string resourceDir()
{
    const char* fromEnv = std::getenv("QUILLON_RESOURCES");
    return fromEnv && *fromEnv ? fromEnv : QUILLON_RESOURCE_DIR;
}

std::string testSourceDir()
{
    return QUILLON_TEST_SOURCE_DIR;
}

std::string headlessExecutable()
{
    return QUILLON_HEADLESS_EXE;
}

std::string makeTempDir(const std::string& prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer. On
    // failure the caller gets an empty string.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made ? made : "";
}

} // namespace testsupport

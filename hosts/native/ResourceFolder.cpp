/*
 * Settles which resource folder a program runs on and checks that it can be read. A folder already
 * named is checked as it stands; only an empty one is replaced by a default, which is written back
 * to the caller even when the check then fails.
 */
#include "hosts/native/ResourceFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace host
{

namespace fs = std::filesystem;

namespace
{

std::string defaultResourceFolder(const std::string& relativeToExecutable)
{
    if (const char* named = std::getenv("QUILLON_RESOURCES"); named && *named)
        return named;
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Without a readable /proc link the relative path is used as it is, against the working
    // directory.
    if (error)
        return relativeToExecutable;
    fs::path installed = (executable.parent_path() / relativeToExecutable).lexically_normal();
    fs::path buildTree = (executable.parent_path() / ".." / "Resources").lexically_normal();
    // The build tree wins only if it exists and the installed folder does not; with neither, the
    // installed path is returned, so the error message names it.
    if (!fs::is_directory(installed, error) && fs::is_directory(buildTree, error))
        return buildTree.string();
    return installed.string();
}

std::string resourceFolderProblem(const std::string& folder)
{
    struct stat status
    {
    };
    if (stat(folder.c_str(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return "not a folder";
    // Listing and opening what is inside both need the folder's read and search rights.
    if (access(folder.c_str(), R_OK | X_OK) != 0)
        return std::strerror(errno);
    return {};
}

} // namespace

bool settleResourceFolder(std::string& folder, const char* program, const std::string& relativeToExecutable)
{
    if (folder.empty())
        folder = defaultResourceFolder(relativeToExecutable);
    std::string problem = resourceFolderProblem(folder);
    if (!problem.empty())
        std::fprintf(stderr, "%s: cannot read the resource folder %s: %s\n", program, folder.c_str(), problem.c_str());
    return problem.empty();
}

} // namespace host

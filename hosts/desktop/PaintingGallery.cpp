/*
 * Keeps paintings as PNG files in one folder, with the file name as the only record of when each
 * was kept. keep() writes the time and a serial into the name, and list() parses them back and
 * sorts by them, so there is no index to fall out of step with the folder. The path in a listed
 * Painting is what remove() and exportTo() then work on. Failures come back as false or an empty
 * string for the caller to report.
 */
#include "hosts/desktop/PaintingGallery.h"

#include "engine/resources/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace host
{

namespace fs = std::filesystem;

namespace
{

constexpr const char* kPrefix = "painting-";

/// Time-stamped names sort as their times do: the stamp is zero-padded to 15 digits.
std::string stampedName(std::int64_t timeMs, int serial)
{
    // The longest possible stamp and serial still fit: 45 characters and the closing zero.
    char name[64];
    std::snprintf(name, sizeof name, "%s%015lld-%d.png", kPrefix, static_cast<long long>(timeMs), serial);
    return name;
}

bool parseStamp(const std::string& name, std::int64_t& timeMs, int& serial)
{
    long long stamp = 0;
    int end = 0;
    // The whole name, ".png" last: a copy cut short ("....png.tmp123") is not a painting.
    std::string pattern = std::string(kPrefix) + "%15lld-%d.png%n";
    // %n is not counted in the result and is reached only after ".png" has matched; otherwise end
    // stays 0 and the length test fails. "painting-001700000000123-0.png" gives end 30, its full
    // length. On failure timeMs is untouched, but serial may have been written.
    if (std::sscanf(name.c_str(), pattern.c_str(), &stamp, &serial, &end) != 2 || end != static_cast<int>(name.size()))
        return false;
    timeMs = stamp;
    return true;
}

std::tm localTime(std::int64_t timeMs)
{
    std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

PaintingGallery::PaintingGallery(std::string folder) : m_folder(std::move(folder))
{
    // A copy the game was killed in the middle of is removed, not left to pile up.
    engine::FileUtils::getInstance().removeStaleTemporariesIn((fs::path(m_folder) / "").string());
}

// An existing file is never chosen as the target. When all 100 serials of one millisecond are
// taken, it returns false.
bool PaintingGallery::keep(const std::string& source, std::int64_t timeMs)
{
    std::error_code error;
    fs::create_directories(m_folder, error);
    // Two paintings in one millisecond keep both, one serial apart.
    for (int serial = 0; serial < 100; ++serial)
    {
        fs::path target = fs::path(m_folder) / stampedName(timeMs, serial);
        if (fs::exists(target, error))
            continue;
        // Written aside and renamed, so the gallery never lists half a file.
        std::vector<std::uint8_t> bytes;
        const engine::FileUtils& files = engine::FileUtils::getInstance();
        return files.readFile(source, bytes) && files.writeFileAtomically(target.string(), bytes);
    }
    return false;
}

std::vector<PaintingGallery::Painting> PaintingGallery::list() const
{
    struct Found
    {
        Painting painting;
        int serial;
    };
    std::vector<Found> found;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, error))
    {
        std::int64_t timeMs = 0;
        int serial = 0;
        if (entry.is_regular_file(error) && parseStamp(entry.path().filename().string(), timeMs, serial))
            found.push_back({{entry.path().string(), timeMs}, serial});
    }
    // Newest first, and within one millisecond the higher serial first, as it was kept later.
    // Serials are compared as numbers, since as text 10 would sort before 2.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) {
                  return a.painting.timeMs != b.painting.timeMs ? a.painting.timeMs > b.painting.timeMs
                                                                : a.serial > b.serial;
              });
    std::vector<Painting> out;
    for (const Found& f : found)
        out.push_back(f.painting);
    return out;
}

bool PaintingGallery::remove(const Painting& painting)
{
    std::error_code error;
    // Also false when the file was already gone.
    return fs::remove(painting.path, error);
}

std::string PaintingGallery::exportTo(const Painting& painting, const std::string& folder) const
{
    std::tm local = localTime(painting.timeMs);
    char stem[64];
    std::strftime(stem, sizeof stem, "quillon-painting-%Y-%m-%d-%H%M%S", &local);
    std::error_code error;
    fs::create_directories(folder, error);
    for (int n = 1; n < 100; ++n)
    {
        // Names go down to the second, so a second painting from that second, or the same one
        // saved again, gets "-2" before ".png", and so on up to "-99". Earlier copies are never
        // overwritten.
        fs::path target = fs::path(folder) / (std::string(stem) + (n > 1 ? "-" + std::to_string(n) : "") + ".png");
        if (fs::exists(target, error))
            continue;
        if (fs::copy_file(painting.path, target, error))
            return target.string();
        return "";
    }
    return "";
}

std::string paintingDate(std::int64_t timeMs)
{
    std::tm local = localTime(timeMs);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

} // namespace host

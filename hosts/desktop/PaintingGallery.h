#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host
{

/// The child's paintings, kept by the desktop host in a folder of their own: each painted cast the
/// game writes is copied in under the time it was made, so the game's own file stays as the game
/// writes it and a fresh start, which forgets the game's files, keeps them.
class PaintingGallery
{
public:
    struct Painting
    {
        std::string path;
        std::int64_t timeMs = 0; // when it was kept, milliseconds since 1970
    };

    explicit PaintingGallery(std::string folder);

    /// Copies the PNG at `source` into the gallery as made at `timeMs`. False when it cannot.
    bool keep(const std::string& source, std::int64_t timeMs);
    /// Every painting, newest first.
    std::vector<Painting> list() const;
    bool remove(const Painting& painting);
    /// Copies a painting into `folder` under a name with its date; returns the new file's path,
    /// or "" when it cannot be written.
    std::string exportTo(const Painting& painting, const std::string& folder) const;
    const std::string& getFolder() const { return m_folder; }

private:
    std::string m_folder;
};

/// "2026-12-24 11:35", in local time.
std::string paintingDate(std::int64_t timeMs);

} // namespace host

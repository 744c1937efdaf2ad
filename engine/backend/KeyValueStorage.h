#pragma once

#include <string>

namespace engine
{

/// Where the key-value store keeps its one serialised text. The default is a file in the
/// writable folder; a host may supply another (the browser's local storage, for example).
class KeyValueStorage
{
public:
    virtual ~KeyValueStorage() = default;

    /// Reads the stored text. False when nothing is stored yet or it cannot be read.
    virtual bool read(std::string& contents) = 0;
    /// Replaces the stored text as a whole, never leaving half of it behind. False on failure.
    virtual bool write(const std::string& contents) = 0;
    /// Names the place for log lines ("file /home/.../settings.txt").
    virtual std::string describe() const = 0;
    /// Keeps a copy of stored text that could not be read in full beside the real one, under
    /// another name, before the store's next save replaces it. Gives that place as describe()
    /// would name it, or empty when the copy cannot be made.
    virtual std::string keepDamaged(const std::string& contents) = 0;
};

} // namespace engine

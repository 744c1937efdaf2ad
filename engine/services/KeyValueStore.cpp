/*
 * Holds typed settings in a map and moves them to and from one escaped text. Setters and getters
 * take the mutex, have the stored text parsed on first access, and then work on the map alone;
 * only `flush` writes the map back to the storage. Each value is kept as text beside a one-letter
 * kind, and a getter sees an entry only when its own kind matches. Changing the storage or
 * reloading just empties the map and clears the loaded flag, leaving the read to the next access.
 */
#include "engine/services/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/TextLines.h"
#include "engine/services/FileKeyValueStorage.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine
{

namespace
{

// Line format: a header line, then one "kind<TAB>key<TAB>value" line per entry, with backslash,
// tab and line breaks escaped so that any key or text survives a round trip.
const char* const kHeader = "quillon-settings 1";

// Backslash is escaped too, or a text already holding a backslash and a "t" would come back as a
// tab. The result has no raw tab or line break, which `parseLine` needs to find its separators.
std::string escape(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// On false, `out` holds whatever was decoded before the fault, so callers must discard it.
bool unescape(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a text that ends here holds half an
        // escape.
        if (++i == text.size())
            return false;
        switch (text[i])
        {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The whole text must be a number: "12x" stops at the "x" and is refused. Empty text is refused up
// front, because `strtoll` would give 0 with `end` at the terminator.
bool parseLong(const std::string& text, long long& out)
{
    if (text.empty())
        return false;
    // Overflow shows only in errno, and a successful call does not reset it, so an old error would
    // fail a good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// Accepts "inf" and "nan" as well, which is how `formatReal` writes such values.
bool parseDouble(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

bool isValid(const KeyValueStore::Entry& entry)
{
    long long integer = 0;
    double real = 0;
    switch (entry.kind)
    {
    case 'b':
        return entry.text == "0" || entry.text == "1";
    case 'i':
        // Parsed wide and then bounded, so the cast in `getInteger` cannot change the value: with
        // a 32-bit int, 2147483648 parses but is refused.
        return parseLong(entry.text, integer) && integer >= INT_MIN && integer <= INT_MAX;
    case 'f':
    case 'd':
        return parseDouble(entry.text, real);
    case 's':
        return true;
    default:
        return false;
    }
}

// Needs exactly two raw tabs, the first right after the kind. For "i<TAB>lives<TAB>3" they sit at
// 1 and 7, giving a key of 5 characters from 2 and the text from 8. Splitting comes before
// unescaping, so an escaped tab is never taken for a separator.
bool parseLine(const std::string& line, std::string& key, KeyValueStore::Entry& entry)
{
    size_t first = line.find('\t');
    size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (first != 1 || second == std::string::npos || line.find('\t', second + 1) != std::string::npos)
        return false;
    entry.kind = line[0];
    return unescape(line.substr(first + 1, second - first - 1), key) && unescape(line.substr(second + 1), entry.text) &&
           isValid(entry);
}

/// Parses the text, keeping every entry that can be read. Returns the number of the first line
/// at fault, 0 when there is none. Without the header nothing is read: the text is not ours.
int parse(const std::string& contents, std::map<std::string, KeyValueStore::Entry>& out)
{
    LineReader lines(contents);
    std::string line;
    if (!lines.next(line) || line != kHeader)
        return 1;
    int lineNumber = 1, faultLine = 0;
    while (lines.next(line))
    {
        ++lineNumber;
        if (line.empty())
            continue;
        std::string key;
        KeyValueStore::Entry entry;
        if (parseLine(line, key, entry))
            out[key] = entry;
        else if (faultLine == 0)
            faultLine = lineNumber;
    }
    return faultLine;
}

// An empty map gives the header alone, which loads again as a valid empty store.
std::string serialise(const std::map<std::string, KeyValueStore::Entry>& entries)
{
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, entry] : entries)
        out += std::string(1, entry.kind) + "\t" + escape(key) + "\t" + escape(entry.text) + "\n";
    return out;
}

// The callers' 9 and 17 significant digits are enough to bring a float and a double back exactly;
// 0.1f becomes "0.100000001".
std::string formatReal(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

} // namespace

KeyValueStore::KeyValueStore() : m_storage(std::make_unique<FileKeyValueStorage>()) {}

void KeyValueStore::setStorage(std::unique_ptr<KeyValueStorage> storage)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_storage = storage ? std::move(storage) : std::make_unique<FileKeyValueStorage>();
    m_entries.clear();
    m_loaded = false;
}

void KeyValueStore::reload()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_loaded = false;
}

// The caller must hold `m_mutex`.
void KeyValueStore::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before reading, so a failed read is not tried again until `reload` or `setStorage`.
    m_loaded = true;
    std::string contents;
    if (!m_storage->read(contents))
    {
        log("KeyValueStore: nothing stored in %s yet, starting empty", m_storage->describe().c_str());
        return;
    }
    std::map<std::string, Entry> entries;
    int faultLine = parse(contents, entries);
    m_entries.swap(entries);
    if (faultLine == 0)
        return;
    // The next save rewrites the file from what could be read; the damaged original stays
    // beside it so that nothing is lost for good.
    std::string copy = m_storage->keepDamaged(contents);
    logError("KeyValueStore: %s is corrupt at line %d, keeping the %zu readable entries; the damaged text %s",
             m_storage->describe().c_str(), faultLine, m_entries.size(),
             copy.empty() ? "could not be kept" : ("is kept in " + copy).c_str());
}

// Loads first, since a later load would swap the new value away. An entry of another kind under
// the same key is replaced.
void KeyValueStore::set(const std::string& key, char kind, std::string text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    m_entries[key] = Entry{kind, std::move(text)};
}

// The caller must hold `m_mutex` for as long as it uses the pointer, which leads into the map.
const KeyValueStore::Entry* KeyValueStore::find(const std::string& key, char kind)
{
    ensureLoaded();
    auto found = m_entries.find(key);
    return found != m_entries.end() && found->second.kind == kind ? &found->second : nullptr;
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    set(key, 'b', value ? "1" : "0");
}

void KeyValueStore::setInteger(const std::string& key, int value)
{
    set(key, 'i', std::to_string(value));
}

void KeyValueStore::setFloat(const std::string& key, float value)
{
    set(key, 'f', formatReal(value, 9));
}

void KeyValueStore::setDouble(const std::string& key, double value)
{
    set(key, 'd', formatReal(value, 17));
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
    set(key, 's', value);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(key, 'b');
    return entry ? entry->text == "1" : fallback;
}

int KeyValueStore::getInteger(const std::string& key, int fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(key, 'i');
    long long value = 0;
    return entry && parseLong(entry->text, value) ? static_cast<int>(value) : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(key, 'f');
    double value = 0;
    return entry && parseDouble(entry->text, value) ? static_cast<float>(value) : fallback;
}

double KeyValueStore::getDouble(const std::string& key, double fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(key, 'd');
    double value = 0;
    return entry && parseDouble(entry->text, value) ? value : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(key, 's');
    return entry ? entry->text : fallback;
}

// Ignores the kind, so this can be true while a getter still returns its fallback.
bool KeyValueStore::hasKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    return m_entries.count(key) != 0;
}

void KeyValueStore::removeKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    m_entries.erase(key);
}

// Loads first, so that a flush before any other access does not replace the stored entries with an
// empty map. The lock is held during the write, so other threads wait for it.
bool KeyValueStore::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    if (m_storage->write(serialise(m_entries)))
        return true;
    logError("KeyValueStore: cannot save to %s", m_storage->describe().c_str());
    return false;
}

} // namespace engine

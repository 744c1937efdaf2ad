/*
 * Turns an XML property list into a ParticleDescription. loadFile() finds and reads the bytes and
 * parse() does the rest: PlistDict collects the dict's values as text, FieldReader converts them
 * to numbers, and the read functions fill a local description, which is moved to the caller only
 * when the checks have passed. The first bad value stops the reading and its message stays in the
 * shared error string. That string must be empty when parse() is called, because readCounts()
 * takes text in it for a failure.
 */
#include "engine/particles/ParticleDescription.h"

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SceneResources.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace engine
{

namespace
{

// More particles than this is a broken file, not an effect: refuse rather than allocate.
constexpr long long MostParticles = 100000;
// No field of an effect (points, seconds, degrees, colours) comes near a million; a value past it,
// like an infinity or a NaN, only gives particles that are never seen.
constexpr double LargestValue = 1e6;

/// The dict's values as text, with a flag for the kinds that hold numbers.
class PlistDict
{
public:
    // Pairs each key with the node right after it. Two keys in a row, or a key at the end, are an
    // error; when a key occurs twice the last value wins.
    bool read(const pugi::xml_node& dict, std::string& error)
    {
        for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        {
            pugi::xml_node value = key.next_sibling();
            if (!value || std::strcmp(value.name(), "key") == 0)
            {
                error = std::string("key without a value: ") + key.text().get();
                return false;
            }
            m_values[key.text().get()] = valueText(value);
        }
        return true;
    }

    bool has(const char* key) const { return m_values.count(key) != 0; }
    std::string text(const char* key) const
    {
        auto found = m_values.find(key);
        return found == m_values.end() ? std::string() : found->second;
    }

    /// The number under `key` (or `fallback` when absent); false when the value is not a number.
    bool number(const char* key, float& out, float fallback, std::string& error) const
    {
        auto found = m_values.find(key);
        if (found == m_values.end())
        {
            out = fallback;
            return true;
        }
        const std::string& s = found->second;
        const char* begin = s.data();
        const char* end = s.data() + s.size();
        // from_chars takes neither leading blanks nor a plus sign, so they are skipped here. It
        // reads a dot as the decimal point in any locale and stops at the first character that
        // does not fit, so "12.5 " gives 12.5.
        while (begin < end && std::strchr(" \t\r\n+", *begin))
            ++begin;
        double value = 0;
        auto result = std::from_chars(begin, end, value);
        if (result.ec != std::errc() || begin == end)
        {
            error = "value of " + std::string(key) + " is not a number: '" + s + "'";
            return false;
        }
        // from_chars also accepts "inf" and "nan", which the first test catches.
        if (!std::isfinite(value) || std::fabs(value) > LargestValue)
        {
            error = "value of " + std::string(key) + " is out of range: '" + s + "'";
            return false;
        }
        out = static_cast<float>(value);
        return true;
    }

private:
    // A plist boolean is an empty element named true or false, so its name is turned into a
    // number; other kinds give their text.
    static std::string valueText(const pugi::xml_node& value)
    {
        std::string name = value.name();
        if (name == "true")
            return "1";
        if (name == "false")
            return "0";
        return value.text().get();
    }

    std::map<std::string, std::string> m_values;
};

/// Reads every numeric field, stopping at the first bad value.
class FieldReader
{
public:
    FieldReader(const PlistDict& dict, std::string& error) : m_dict(dict), m_error(error) {}

    // After a failure this does nothing, so callers can list their fields and test ok() once, and
    // the first error message is not overwritten.
    void read(const char* key, float& out, float fallback = 0)
    {
        if (m_ok)
            m_ok = m_dict.number(key, out, fallback, m_error);
    }
    void read(const char* key, const char* variance, Varied& out)
    {
        read(key, out.value);
        read(variance, out.variance);
    }
    void readColor(const char* prefix, const char* variancePrefix, VariedColor& out)
    {
        static const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
        float* values[4] = {&out.value.r, &out.value.g, &out.value.b, &out.value.a};
        float* variances[4] = {&out.variance.r, &out.variance.g, &out.variance.b, &out.variance.a};
        for (int i = 0; i < 4; ++i)
        {
            read((std::string(prefix) + channels[i]).c_str(), *values[i]);
            read((std::string(variancePrefix) + channels[i]).c_str(), *variances[i]);
        }
    }
    bool ok() const { return m_ok; }

private:
    const PlistDict& m_dict;
    std::string& m_error;
    bool m_ok = true;
};

// An absent key leaves 0 in its field. A bad value is not reported from here: parse() finds it
// through ok().
void readMotion(FieldReader& r, ParticleDescription& d)
{
    r.read("particleLifespan", "particleLifespanVariance", d.lifespan);
    r.read("angle", "angleVariance", d.angle);
    r.read("sourcePositionx", d.sourcePosition.x);
    r.read("sourcePositiony", d.sourcePosition.y);
    r.read("sourcePositionVariancex", d.sourcePositionVariance.x);
    r.read("sourcePositionVariancey", d.sourcePositionVariance.y);
    r.read("gravityx", d.gravity.x);
    r.read("gravityy", d.gravity.y);
    r.read("speed", "speedVariance", d.speed);
    r.read("radialAcceleration", "radialAccelVariance", d.radialAcceleration);
    r.read("tangentialAcceleration", "tangentialAccelVariance", d.tangentialAcceleration);
    r.read("maxRadius", "maxRadiusVariance", d.maxRadius);
    r.read("minRadius", "minRadiusVariance", d.minRadius);
    r.read("rotatePerSecond", "rotatePerSecondVariance", d.rotatePerSecond);
}

/// A blend factor as written; a value no factor has (negative, fractional, past 32 bits) becomes
/// one that the check after reading refuses, as casting it would be undefined.
std::uint32_t blendFactorOf(float value)
{
    // 2 passes, 0.5 and -1 do not. The upper bound is 2^32, which a float holds exactly, so a
    // whole value below it fits the cast.
    const bool whole = value >= 0 && value < 4294967296.0f && value == std::floor(value);
    return whole ? static_cast<std::uint32_t>(value) : 0xFFFFFFFFu;
}

// With both spellings of the finish size variance present the lower-case one wins; with neither,
// the variance is 0.
void readLooks(const PlistDict& dict, FieldReader& r, ParticleDescription& d)
{
    r.read("startParticleSize", "startParticleSizeVariance", d.startSize);
    r.read("finishParticleSize", d.finishSize.value);
    // The designer tool writes this one key with a capital F; accept both spellings.
    r.read(dict.has("finishParticleSizeVariance") ? "finishParticleSizeVariance" : "FinishParticleSizeVariance",
           d.finishSize.variance);
    r.read("rotationStart", "rotationStartVariance", d.rotationStart);
    r.read("rotationEnd", "rotationEndVariance", d.rotationEnd);
    r.readColor("startColor", "startColorVariance", d.startColor);
    r.readColor("finishColor", "finishColorVariance", d.finishColor);
    // The blend already in `d` serves as the fallback, so a file without these keys keeps it.
    // read() works on floats, hence the detour through two locals.
    float source = static_cast<float>(d.blend.src), destination = static_cast<float>(d.blend.dst);
    r.read("blendFuncSource", source, source);
    r.read("blendFuncDestination", destination, destination);
    d.blend = BlendFunc{blendFactorOf(source), blendFactorOf(destination)};
}

bool readCounts(FieldReader& r, ParticleDescription& d, std::string& error)
{
    float emitter = 0, position = 0, count = 0;
    r.read("emitterType", emitter);
    r.read("positionType", position);
    r.read("maxParticles", count);
    r.read("duration", d.duration, ParticleDescription::Infinite);
    // Tested before the values are used: after a failure the later ones are still the zeros set
    // above, and a check on them could replace the real error message.
    if (!r.ok())
        return false;
    // Types must match exactly, so 0.5 is refused. An absent type counts as 0 and passes, while an
    // absent maxParticles is 0 too and fails the lower bound.
    if (emitter != 0 && emitter != 1)
        error = "unknown emitterType " + std::to_string(emitter);
    else if (position != 0 && position != 1 && position != 2)
        error = "unknown positionType " + std::to_string(position);
    else if (!(count >= 1) || count > MostParticles)
        error = "maxParticles must be 1 to " + std::to_string(MostParticles);
    if (!error.empty())
        return false;
    d.emitterType = static_cast<EmitterType>(static_cast<int>(emitter));
    d.positionType = static_cast<ParticlePositionType>(static_cast<int>(position));
    // The fraction is cut off: 250.7 becomes 250.
    d.maxParticles = static_cast<std::size_t>(count);
    return true;
}

// Zero and One are tested by themselves; the rest are accepted as one run from SrcColor to
// OneMinusDstColor.
bool validBlendFactor(std::uint32_t f)
{
    return f == blend::Zero || f == blend::One || (f >= blend::SrcColor && f <= blend::OneMinusDstColor);
}

} // namespace

// Spreads the full count over one mean lifespan: 200 particles living 2 seconds give 100 per
// second, which keeps about 200 alive. A lifespan of 0 gives 0 instead of a division by zero.
float ParticleDescription::emissionRate() const
{
    return lifespan.value > 0 ? static_cast<float>(maxParticles) / lifespan.value : 0;
}

bool ParticleDescription::parse(const std::uint8_t* data, std::size_t size, ParticleDescription& out,
                                std::string& error)
{
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(data, size);
    if (!result)
    {
        error = std::string("not a readable property list: ") + result.description() + " at byte " +
                std::to_string(result.offset);
        return false;
    }
    pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict)
    {
        error = "no <plist><dict> at the top";
        return false;
    }
    PlistDict values;
    if (!values.read(dict, error))
        return false;
    ParticleDescription d;
    FieldReader reader(values, error);
    if (!readCounts(reader, d, error))
        return false;
    readMotion(reader, d);
    readLooks(values, reader, d);
    if (!reader.ok())
        return false;
    // emissionRate() divides by this value. An absent key reads as 0 and is refused here as well.
    if (!(d.lifespan.value > 0))
    {
        error = "particleLifespan must be more than 0";
        return false;
    }
    if (!validBlendFactor(d.blend.src) || !validBlendFactor(d.blend.dst))
    {
        error = "unknown blend factors " + std::to_string(d.blend.src) + ", " + std::to_string(d.blend.dst);
        return false;
    }
    // Both are optional here: an absent key gives an empty string.
    d.textureFileName = values.text("textureFileName");
    d.textureImageData = values.text("textureImageData");
    out = std::move(d);
    return true;
}

bool ParticleDescription::loadFile(const std::string& file, ParticleDescription& out)
{
    FileUtils& files = FileUtils::getInstance();
    // Done before the lookup, so a name that is not found is noted too.
    SceneResources::shared().note(file);
    std::string path = files.fullPathForFilename(file);
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (path.empty())
        error = "no such file";
    else if (!files.readFile(path, bytes))
        error = "cannot read the file";
    else if (bytes.empty())
        error = "empty file";
    else
        parse(bytes.data(), bytes.size(), out, error);
    // The error text, not parse()'s result, decides, so each failure path has to fill it. `out` is
    // unchanged on failure.
    if (error.empty())
        return true;
    logError("Cannot load particle description: %s (%s)", file.c_str(), error.c_str());
    return false;
}

} // namespace engine

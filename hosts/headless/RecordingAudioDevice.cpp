/*
 * Stands in for a sound card by pulling mixed samples on demand and keeping them in memory.
 * Opening stores the mixer's callback and restarts the clock; advancing time turns seconds into a
 * number of frames still owed, and the pull fetches those into a scratch buffer and appends what
 * fits to the recording. The peak, loudness and WAV functions only read that recording. Samples
 * are interleaved stereo, so frame f occupies elements 2f and 2f + 1 throughout.
 */
#include "hosts/headless/RecordingAudioDevice.h"

#include "engine/resources/FileUtils.h"

#include <algorithm>
#include <cmath>

namespace
{

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putText(std::vector<std::uint8_t>& out, const char* text)
{
    // Copies exactly four bytes and no terminator, so a tag must fill four characters, as the
    // trailing space in "fmt " does.
    out.insert(out.end(), text, text + 4);
}

std::vector<std::uint8_t> wavHeader(std::uint32_t dataBytes)
{
    const std::uint32_t rate = engine::AudioFormat::kSampleRate;
    const std::uint32_t channels = engine::AudioFormat::kChannels;
    std::vector<std::uint8_t> out;
    putText(out, "RIFF");
    // The RIFF size counts what follows its own field: the 44-byte header less its first 8 bytes,
    // plus the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // integer PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * channels * 2, 4);
    putLittleEndian(out, channels * 2, 2);
    putLittleEndian(out, 16, 2);
    putText(out, "data");
    putLittleEndian(out, dataBytes, 4);
    return out;
}

} // namespace

bool RecordingAudioDevice::open(PullCallback pull)
{
    // Both counters restart together because advance() compares them; the recording is left as it
    // was.
    m_pull = std::move(pull);
    m_elapsedSeconds = 0.0;
    m_pulledFrames = 0;
    return true;
}

void RecordingAudioDevice::close()
{
    m_pull = nullptr;
}

void RecordingAudioDevice::advance(double seconds)
{
    // Written as a negated test so that NaN is turned away too; once added, it would stay in the
    // total for good.
    if (!(seconds > 0.0))
        return;
    m_elapsedSeconds += seconds;
    // Rounding the running total carries fractions of a frame over. Two steps of 0.00001 s reach
    // 0.48 and then 0.96 frames, so the first pulls nothing and the second pulls one.
    const auto target = static_cast<std::uint64_t>(std::llround(m_elapsedSeconds * engine::AudioFormat::kSampleRate));
    if (target > m_pulledFrames)
        pull(static_cast<std::size_t>(target - m_pulledFrames));
}

void RecordingAudioDevice::pull(std::size_t frames)
{
    if (!m_pull || frames == 0)
        return;
    m_scratch.resize(2 * frames);
    m_pull(m_scratch.data(), frames);
    m_pulledFrames += frames;
    // The inner min keeps the unsigned subtraction from wrapping when the capacity was lowered
    // below what is already recorded. With room for 1000 frames and 900 kept, a pull of 800 stores
    // only its first 100.
    const std::size_t room = m_capacityFrames - std::min(m_capacityFrames, getRecordedFrames());
    const std::size_t kept = std::min(room, frames);
    m_recording.insert(m_recording.end(), m_scratch.begin(), m_scratch.begin() + 2 * kept);
}

void RecordingAudioDevice::setCapacitySeconds(double seconds)
{
    m_capacityFrames = static_cast<std::size_t>(std::max(0.0, seconds) * engine::AudioFormat::kSampleRate);
}

float RecordingAudioDevice::measurePeak(std::size_t first, std::size_t count) const
{
    const std::size_t begin = std::min(first, getRecordedFrames());
    const std::size_t end = std::min(getRecordedFrames(), begin + count);
    float peak = 0.0f;
    for (std::size_t i = 2 * begin; i < 2 * end; ++i)
        peak = std::max(peak, std::fabs(m_recording[i]));
    return peak;
}

float RecordingAudioDevice::measureRms(std::size_t first, std::size_t count) const
{
    const std::size_t begin = std::min(first, getRecordedFrames());
    const std::size_t end = std::min(getRecordedFrames(), begin + count);
    if (end == begin)
        return 0.0f;
    double sum = 0.0;
    for (std::size_t i = 2 * begin; i < 2 * end; ++i)
        sum += static_cast<double>(m_recording[i]) * m_recording[i];
    // The divisor counts samples, two a frame: a left channel at 1 with a silent right one gives
    // sqrt(0.5), about 0.707.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(2 * (end - begin))));
}

bool RecordingAudioDevice::writeWav(const std::string& path) const
{
    std::vector<std::uint8_t> bytes = wavHeader(static_cast<std::uint32_t>(m_recording.size() * 2));
    bytes.reserve(bytes.size() + m_recording.size() * 2);
    for (float sample : m_recording)
    {
        // Clamping first keeps loud mixes from wrapping in 16 bits. Full scale maps to 32767 or
        // -32767, and 0.5 becomes 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        putLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return engine::FileUtils::getInstance().writeFileAtomically(path, bytes);
}

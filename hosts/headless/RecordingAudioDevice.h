#pragma once

#include "engine/backend/AudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// An audio device with no sound card: the host pulls the samples of each frame itself, so a run
/// mixes exactly the same samples every time. It keeps what was mixed (up to a capacity) so tests
/// can check what plays and how loud, and writes it as a WAV file for people to listen to.
class RecordingAudioDevice : public engine::AudioDevice
{
public:
    bool open(PullCallback pull) override;
    void close() override;
    bool isOpen() const override { return static_cast<bool>(m_pull); }

    /// Pulls the frames that `seconds` of play add up to. Time is summed exactly, so sixty calls
    /// of 1/60 s pull 48 000 frames (800 each).
    void advance(double seconds);
    /// Pulls exactly `frames` frames.
    void pull(std::size_t frames);
    std::uint64_t getPulledFrames() const { return m_pulledFrames; }

    /// The recorded interleaved stereo samples since the last clear, at most the capacity.
    const std::vector<float>& getRecording() const { return m_recording; }
    std::size_t getRecordedFrames() const { return m_recording.size() / 2; }
    void clearRecording() { m_recording.clear(); }
    /// Past the capacity (60 s by default) mixing goes on but nothing more is kept.
    void setCapacitySeconds(double seconds);

    /// Largest absolute sample in recorded frames [first, first + count), clipped to the recording.
    float measurePeak(std::size_t first, std::size_t count) const;
    /// Root mean square over both channels of the same range; 0 for an empty range.
    float measureRms(std::size_t first, std::size_t count) const;

    /// Writes the recording as 16-bit stereo 48 kHz WAV; logs and returns false on failure.
    bool writeWav(const std::string& path) const;

private:
    PullCallback m_pull;
    std::vector<float> m_recording;
    std::vector<float> m_scratch;
    std::size_t m_capacityFrames = 60 * engine::AudioFormat::kSampleRate;
    std::uint64_t m_pulledFrames = 0;
    double m_elapsedSeconds = 0.0;
};

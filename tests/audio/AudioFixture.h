#pragma once

#include "hosts/headless/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace audiotest
{

constexpr int kRate = 48000;
constexpr double kFrame = 1.0 / 60.0;
constexpr std::size_t kFramesPerTick = 800; // samples pulled per 1/60 s frame at 48 kHz
constexpr float kToneRms = 0.3536f;         // a sine of amplitude 0.5

/// The folder of sound files made once by ffmpeg for all audio tests:
///   "tone.mp3"          0.5 s, 440 Hz sine, amplitude 0.5, mono 44.1 kHz
///   "tone.m4a"          0.5 s, 1000 Hz sine, amplitude 0.5, stereo 44.1 kHz AAC
///   "button sound.mp3"  0.2 s, 660 Hz sine, amplitude 0.5 (a name with a space)
///   "music.mp3"         1.0 s, 220 Hz sine, amplitude 0.5, stereo 48 kHz
///   "corrupt.mp3"       bytes that are no sound at all
/// Empty when ffmpeg failed.
const std::string& soundFolder();

/// Runs the headless audio (FFmpeg decoder, recording device) with the sound folder as the
/// resources, and collects log lines and trace events.
class HeadlessAudioTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `ticks` frames of 1/60 s of audio.
    void runFrames(int ticks);
    void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    ::RecordingAudioDevice& device() { return *m_device; }
    /// RMS over the recorded frames in [fromSeconds, toSeconds).
    float rmsBetween(double fromSeconds, double toSeconds) const;
    float peakBetween(double fromSeconds, double toSeconds) const;
    /// Decodes a file of the sound folder directly, for comparing with what the mixer played.
    std::vector<float> decoded(const std::string& file) const;

    struct Event
    {
        std::string type;
        std::string json; // the fields as {"key":value,...}
    };
    std::vector<Event> events(const std::string& type) const;

    std::vector<std::string> m_errors;
    std::vector<Event> m_events;

private:
    ::RecordingAudioDevice* m_device = nullptr;
    std::string m_savedRoot;
};

} // namespace audiotest

/*
 * Makes a set of small sound files with the ffmpeg command line and runs the engine's headless
 * audio on them for one test at a time. The files live in a folder under the system's temporary
 * directory that later processes reuse. SetUp points the resource root at that folder, hooks the
 * log and trace sinks, then installs the recording device; TearDown undoes this. In between, a
 * test pumps frames and measures what the device recorded.
 */
#include "tests/audio/AudioFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/resources/FileUtils.h"
#include "hosts/headless/HeadlessAudio.h"
#include "hosts/native/FfmpegSoundDecoder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace audiotest
{

namespace
{

namespace fs = std::filesystem;

// The source and the file path are put in double quotes for the shell, which lets a name hold a
// space and an expression hold "|". A non-zero exit status counts as failure.
bool encode(const fs::path& folder, const std::string& source, const std::string& options, const std::string& name)
{
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i \"" + source + "\" " + options + " \"" +
                                (folder / name).string() + "\"";
    return std::system(command.c_str()) == 0;
}

bool makeSounds(const fs::path& folder)
{
    // Once one encode fails, `ok &&` skips the ones after it.
    bool ok = encode(folder, "aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=0.5", "-c:a libmp3lame -b:a 192k", "tone.mp3");
    ok = ok && encode(folder, "aevalsrc=0.5*sin(2*PI*1000*t)|0.5*sin(2*PI*1000*t):s=44100:d=0.5", "-c:a aac -b:a 192k",
                      "tone.m4a");
    ok = ok &&
         encode(folder, "aevalsrc=0.5*sin(2*PI*660*t):s=44100:d=0.2", "-c:a libmp3lame -b:a 192k", "button sound.mp3");
    ok = ok && encode(folder, "aevalsrc=0.5*sin(2*PI*220*t)|0.5*sin(2*PI*220*t):s=48000:d=1",
                      "-c:a libmp3lame -b:a 192k", "music.mp3");
    std::ofstream(folder / "corrupt.mp3") << "this is not a sound file, only text pretending to be one\n";
    return ok;
}

/// Made once per machine and reused: every test runs as its own process, and ffmpeg costs more than
/// the tests. Built in a private folder and renamed into place, so parallel tests never see half.
std::string prepareSoundFolder()
{
    const fs::path target = fs::temp_directory_path() / "quillon-audio-fixtures-1";
    // The last file encoded stands for the whole set, as the folder appears under this name by a
    // single rename.
    if (fs::exists(target / "music.mp3"))
        return target.string();
    // mkdtemp writes the unique name over the X's in place. The scratch folder sits beside the
    // target, so the rename stays within one directory.
    std::string pattern = (fs::temp_directory_path() / "quillon-audio-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return {};
    const fs::path scratch = pattern;
    if (!makeSounds(scratch))
    {
        fs::remove_all(scratch);
        return {};
    }
    std::error_code error;
    fs::rename(scratch, target, error);
    if (error) // another test made it first
        fs::remove_all(scratch);
    // The target decides the result, not the rename: losing the race to another process still
    // gives a usable folder.
    return fs::exists(target / "music.mp3") ? target.string() : std::string();
}

} // namespace

const std::string& soundFolder()
{
    // Prepared on the first call in a process; an empty result is kept too, so a failure is not
    // retried.
    static const std::string folder = prepareSoundFolder();
    return folder;
}

void HeadlessAudioTest::SetUp()
{
    ASSERT_FALSE(soundFolder().empty()) << "ffmpeg could not make the test sounds";
    m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
    engine::FileUtils::getInstance().setResourceRoot(soundFolder());
    engine::setLogSink(
        [this](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error)
                m_errors.push_back(line);
        });
    engine::Trace::setSink(
        [this](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            std::string json = "{";
            // A size above 1 means a field already follows the brace, so a comma is due. The value
            // is inserted unquoted because it is already JSON; no fields gives "{}".
            for (const engine::TraceField& field : fields)
                json += (json.size() > 1 ? "," : "") + engine::jsonQuote(field.key) + ":" + field.json;
            m_events.push_back({type, json + "}"});
        });
    m_device = &::installHeadlessAudio();
}

void HeadlessAudioTest::TearDown()
{
    ::shutdownHeadlessAudio();
    // Both sinks capture this fixture, so they must be unhooked before it is destroyed.
    engine::Trace::setSink(nullptr);
    engine::setLogSink(nullptr);
    engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
}

void HeadlessAudioTest::runFrames(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        ::pumpHeadlessAudio(kFrame);
}

float HeadlessAudioTest::rmsBetween(double fromSeconds, double toSeconds) const
{
    const auto first = static_cast<std::size_t>(fromSeconds * kRate);
    // The second argument is a count, not an end: 0.1 to 0.4 s gives first 4800 and 14400 frames.
    return m_device->measureRms(first, static_cast<std::size_t>(toSeconds * kRate) - first);
}

float HeadlessAudioTest::peakBetween(double fromSeconds, double toSeconds) const
{
    const auto first = static_cast<std::size_t>(fromSeconds * kRate);
    return m_device->measurePeak(first, static_cast<std::size_t>(toSeconds * kRate) - first);
}

std::vector<float> HeadlessAudioTest::decoded(const std::string& file) const
{
    std::vector<float> samples;
    std::string error;
    ::FfmpegSoundDecoder().decode(soundFolder() + "/" + file, samples, error);
    return samples;
}

std::vector<HeadlessAudioTest::Event> HeadlessAudioTest::events(const std::string& type) const
{
    std::vector<Event> found;
    for (const Event& event : m_events)
        if (event.type == type)
            found.push_back(event);
    return found;
}

} // namespace audiotest

/*
 * Turns a sound file into interleaved stereo floats with the FFmpeg libraries: packets are read
 * from the container and decoded into frames, which are resampled and appended to the caller's
 * vector. One Session serves one file and holds the library state, so open must succeed before
 * run. Failure travels up as false with a text in error, and decode then empties the vector.
 */
#include "hosts/native/FfmpegSoundDecoder.h"

#include "engine/backend/AudioDevice.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace
{

// The library's close and free functions take the address of a pointer and null it. Each deleter
// passes its own by-value copy, since unique_ptr forgets its pointer anyway.
struct FormatCloser
{
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer
{
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct ResamplerFreer
{
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct PacketFreer
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;

std::string describe(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// One decoding session: the demuxer, the decoder of the best audio stream and the resampler.
class Session
{
public:
    bool open(const std::string& path, std::string& error);
    bool run(std::vector<float>& samples, std::string& error);

private:
    bool openDecoder(std::string& error);
    bool openResampler(std::string& error);
    bool drainDecoder(AVFrame* frame, std::vector<float>& samples, std::string& error);
    bool convert(const AVFrame* frame, std::vector<float>& samples, std::string& error);

    FormatPtr m_format;
    CodecPtr m_codec;
    ResamplerPtr m_resampler;
    int m_stream = -1;
};

bool Session::open(const std::string& path, std::string& error)
{
    AVFormatContext* format = nullptr;
    int code = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (code < 0)
    {
        error = describe(code);
        return false;
    }
    // Ownership is taken only after success: on failure avformat_open_input frees the context
    // itself.
    m_format.reset(format);
    code = avformat_find_stream_info(format, nullptr);
    if (code < 0)
    {
        error = describe(code);
        return false;
    }
    m_stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (m_stream < 0)
    {
        error = "no audio stream";
        return false;
    }
    return openDecoder(error) && openResampler(error);
}

bool Session::openDecoder(std::string& error)
{
    const AVCodecParameters* parameters = m_format->streams[m_stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec)
    {
        error = "no decoder for this audio format";
        return false;
    }
    m_codec.reset(avcodec_alloc_context3(codec));
    // A failed allocation becomes an ordinary error code, so the checks below handle it too. The
    // parameters must be in the context before avcodec_open2, since the decoder may need the rate,
    // layout and extra data that the container supplied.
    int code = m_codec ? avcodec_parameters_to_context(m_codec.get(), parameters) : AVERROR(ENOMEM);
    if (code >= 0)
        code = avcodec_open2(m_codec.get(), codec, nullptr);
    if (code < 0)
        error = describe(code);
    return code >= 0;
}

bool Session::openResampler(std::string& error)
{
    AVChannelLayout in = {};
    // Some files give only a channel count. One channel then becomes mono, six the default
    // six-channel layout, and a missing count is taken as stereo.
    if (m_codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || m_codec->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&in, m_codec->ch_layout.nb_channels > 0 ? m_codec->ch_layout.nb_channels : 2);
    else
        av_channel_layout_copy(&in, &m_codec->ch_layout);
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* resampler = nullptr;
    int code = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_FLT, engine::AudioFormat::kSampleRate, &in,
                                   m_codec->sample_fmt, m_codec->sample_rate, 0, nullptr);
    const bool mono = in.nb_channels == 1;
    av_channel_layout_uninit(&in);
    m_resampler.reset(resampler);
    // A mono sound goes to both speakers at its full level rather than 3 dB down on each.
    static const double kMonoToBoth[2] = {1.0, 1.0};
    // The matrix has to be set between allocating and initialising the resampler, because swr_init
    // otherwise builds its own. Each output channel has a row of one input gain, hence the stride
    // of 1.
    if (code >= 0 && mono)
        code = swr_set_matrix(resampler, kMonoToBoth, 1);
    if (code >= 0)
        code = swr_init(resampler);
    if (code < 0)
        error = "cannot convert to 48 kHz stereo: " + describe(code);
    return code >= 0;
}

bool Session::convert(const AVFrame* frame, std::vector<float>& samples, std::string& error)
{
    const int inputFrames = frame ? frame->nb_samples : 0;
    // An upper bound that counts samples still held in the resampler. With 2000 floats present and
    // a capacity of 1200 frames the vector grows to 4400; if 1115 frames come out, it is cut back
    // to 4230.
    const int capacity = swr_get_out_samples(m_resampler.get(), inputFrames);
    if (capacity <= 0)
        return true;
    const std::size_t start = samples.size();
    samples.resize(start + 2 * static_cast<std::size_t>(capacity));
    uint8_t* out = reinterpret_cast<uint8_t*>(samples.data() + start);
    // A null input tells swr_convert to give out its buffered tail.
    const uint8_t** in = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    const int produced = swr_convert(m_resampler.get(), &out, capacity, in, inputFrames);
    if (produced < 0)
    {
        error = describe(produced);
        return false;
    }
    samples.resize(start + 2 * static_cast<std::size_t>(produced));
    return true;
}

bool Session::drainDecoder(AVFrame* frame, std::vector<float>& samples, std::string& error)
{
    for (;;)
    {
        // One packet may yield no frame or several. EAGAIN means the decoder wants another packet,
        // EOF that it has been flushed; both end this round normally.
        const int code = avcodec_receive_frame(m_codec.get(), frame);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0)
        {
            error = describe(code);
            return false;
        }
        const bool converted = convert(frame, samples, error);
        av_frame_unref(frame);
        if (!converted)
            return false;
    }
}

bool Session::run(std::vector<float>& samples, std::string& error)
{
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!packet || !frame)
    {
        error = "out of memory";
        return false;
    }
    while (av_read_frame(m_format.get(), packet.get()) >= 0)
    {
        // A damaged packet is skipped rather than failing the sound; the decoder resynchronises.
        if (packet->stream_index == m_stream && avcodec_send_packet(m_codec.get(), packet.get()) >= 0)
            if (!drainDecoder(frame.get(), samples, error))
                return false;
        // av_read_frame hands over a reference each time, so packets of other streams and skipped
        // ones are released too.
        av_packet_unref(packet.get());
    }
    // The null packet puts the decoder into draining mode. Its last frames must pass through the
    // resampler before the resampler itself is flushed, or the end of the sound would be lost.
    avcodec_send_packet(m_codec.get(), nullptr);
    return drainDecoder(frame.get(), samples, error) && convert(nullptr, samples, error);
}

} // namespace

FfmpegSoundDecoder::FfmpegSoundDecoder()
{
    // The engine reports failures itself, one line per file; the libraries' chatter would bury it.
    av_log_set_level(AV_LOG_QUIET);
}

bool FfmpegSoundDecoder::decode(const std::string& path, std::vector<float>& samples, std::string& error)
{
    samples.clear();
    Session session;
    if (session.open(path, error) && session.run(samples, error))
    {
        if (!samples.empty())
            return true;
        error = "no audio samples";
    }
    samples.clear();
    return false;
}

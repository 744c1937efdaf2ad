#pragma once

#include "hosts/headless/RecordingAudioDevice.h"

/// Gives the engine's audio the FFmpeg decoder and a recording device. Returns the device, which
/// the engine owns until shutdownHeadlessAudio().
RecordingAudioDevice& installHeadlessAudio();
/// Mixes the samples of `seconds` of play (the frame time, 1/60 s). Call once per frame, after the
/// director's frame, so that a sound started in a frame sounds from that frame's samples on.
void pumpHeadlessAudio(double seconds);
/// The installed recording device, or null before installation and after shutdown.
RecordingAudioDevice* getHeadlessAudioDevice();
/// Stops all sound and drops the device, the decoder and every cached sound.
void shutdownHeadlessAudio();

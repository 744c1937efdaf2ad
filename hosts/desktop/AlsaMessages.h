#pragma once

namespace host
{

/// ALSA writes its own complaints (no sound card, no configuration for one) straight to standard
/// error, around the game's one "running silent" line. Where the system has ALSA, this hands
/// them to the game's log instead. Call before SDL opens the audio device.
void routeAlsaMessagesToLog();

} // namespace host

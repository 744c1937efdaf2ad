#pragma once

/// Installs the game's scenes by name and the chain of the treatment scenes (each one's next
/// scene and transition). The launch calls it first; so does a test that enters a scene directly.
void installGameScenes();

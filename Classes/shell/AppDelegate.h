#pragma once

#include "engine/core/Application.h"

/// The game's application object: configures the director at launch, runs the first scene with
/// the looping music, and silences and restores sound around backgrounding.
class AppDelegate : public engine::Application
{
public:
    bool applicationDidFinishLaunching() override;
    /// Stops drawing and silences music and effects through their volumes; nothing is paused.
    void applicationDidEnterBackground() override;
    /// Resumes drawing; restores full volumes only when the player had sound on.
    void applicationWillEnterForeground() override;
};

#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Scene;
}

/// Holds back the making of a scene until every file it reads can be found, for hosts whose
/// files arrive while the game runs (a browser downloading them). While a making waits, the
/// running scene goes on running, drawing and taking touches; each frame checks again. Where
/// files do not arrive (waiting off, the default) every making runs at once, in the call.
class QelFileWait : public engine::Object
{
public:
    static QelFileWait& shared();

    void applyWaiting(bool waiting);
    bool checkWaiting() const { return m_waiting; }

    /// Runs `make` now when `scene`'s files are in, otherwise on the first frame they are. One
    /// making waits at a time: a later one replaces it, and a change of the running scene drops it.
    void make(const std::string& scene, std::function<void()> make);
    /// Runs `preload` now when `scene`'s files are in, otherwise on the first frame they are:
    /// decoding ahead what is not there yet would decode nothing.
    void preload(const std::string& scene, std::function<void()> preload);
    /// The scene whose making waits, or an empty name.
    const std::string& fetchWaitingScene() const { return m_making.scene; }
    /// The scenes whose preloads wait for their files, in the order they were asked for.
    std::vector<std::string> fetchPreloadingScenes() const;

private:
    struct Pending
    {
        std::string scene;
        std::function<void()> run;
        engine::Scene* askedIn = nullptr; // the scene running when it was asked for, not held
    };

    QelFileWait() = default;
    bool isReady(const std::string& scene) const;
    void watch();
    void check();
    void runMaking();

    bool m_waiting = false;
    Pending m_making;
    std::vector<Pending> m_preloads;
};

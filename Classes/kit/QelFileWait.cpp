/*
 * Runs work that needs a scene's files, at once or later from a per-frame check. make and preload
 * call their function directly when isReady allows it; otherwise they store it with the scene
 * running at that moment and call watch. The scheduler then calls check until nothing waits.
 */
#include "Classes/kit/QelFileWait.h"

#include "engine/core/Log.h"
#include "engine/resources/SceneResources.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace
{
engine::Director& director()
{
    return engine::Director::getInstance();
}
} // namespace

QelFileWait& QelFileWait::shared()
{
    // Made once and kept for the whole run; the scheduler holds it too while it watches.
    static QelFileWait* wait = new QelFileWait();
    return *wait;
}

void QelFileWait::applyWaiting(bool waiting)
{
    m_waiting = waiting;
}

bool QelFileWait::isReady(const std::string& scene) const
{
    // With waiting off every scene counts as ready, so turning it off releases held work on the
    // next check.
    return !m_waiting || engine::SceneResources::shared().isReady(scene);
}

void QelFileWait::make(const std::string& scene, std::function<void()> make)
{
    m_making = Pending{}; // the latest choice is the one that counts
    if (isReady(scene))
    {
        make();
        return;
    }
    engine::log("Waiting for the files of %s", scene.c_str());
    m_making = Pending{scene, std::move(make), director().getRunningScene()};
    watch();
}

void QelFileWait::preload(const std::string& scene, std::function<void()> preload)
{
    if (isReady(scene))
    {
        preload();
        return;
    }
    // A second preload of a scene that already waits is discarded, its function included.
    auto same = [&scene](const Pending& p) { return p.scene == scene; };
    if (std::none_of(m_preloads.begin(), m_preloads.end(), same))
        m_preloads.push_back(Pending{scene, std::move(preload), director().getRunningScene()});
    watch();
}

std::vector<std::string> QelFileWait::fetchPreloadingScenes() const
{
    std::vector<std::string> scenes;
    for (const Pending& preload : m_preloads)
        scenes.push_back(preload.scene);
    return scenes;
}

void QelFileWait::watch()
{
    // Scheduled afresh each time: a reset of the scheduler may have dropped an earlier entry.
    engine::Scheduler& scheduler = director().getScheduler();
    scheduler.unscheduleUpdate(this);
    scheduler.scheduleUpdate(
        this, [this](float) { check(); }, 0, false);
}

void QelFileWait::check()
{
    engine::Scene* running = director().getRunningScene();
    // Tested before readiness, so a change of scene drops the making even if its files have just
    // come in. askedIn is only compared, never dereferenced.
    if (m_making.run && m_making.askedIn != running)
    {
        engine::log("The scene changed: %s is no longer waited for", m_making.scene.c_str());
        m_making = Pending{};
    }
    if (m_making.run && isReady(m_making.scene))
        runMaking();
    // Looping over a local list keeps the iterators valid when a running preload adds to
    // m_preloads.
    std::vector<Pending> preloads;
    preloads.swap(m_preloads); // a preload may ask for another
    for (Pending& preload : preloads)
    {
        if (preload.askedIn != running)
            continue;
        if (isReady(preload.scene))
            preload.run();
        else
            m_preloads.push_back(std::move(preload));
    }
    if (!m_making.run && m_preloads.empty())
        director().getScheduler().unscheduleUpdate(this);
}

void QelFileWait::runMaking()
{
    // Taken out and cleared before it runs, because the function may call make again; clearing
    // afterwards would wipe that new request.
    Pending making = std::move(m_making);
    m_making = Pending{};
    if (m_waiting)
        engine::log("The files of %s are in", making.scene.c_str());
    else
        engine::log("Every file is in, though not all of %s's: it is made as it is", making.scene.c_str());
    making.run();
}

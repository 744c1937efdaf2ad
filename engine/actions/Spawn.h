#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine
{

/// Runs actions together, all starting at once; its duration is that of the longest. A shorter
/// action is finished (brought to its end, then stopped) when its own time is up. Null entries are
/// skipped. The spawn retains its actions.
class Spawn : public ActionInterval
{
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    std::size_t getActionCount() const { return m_parts.size(); }

private:
    struct Part
    {
        Ref<FiniteTimeAction> action;
        bool finished = false;
    };

    /// Brings one part to `now`; false when the spawn was stopped meanwhile.
    bool advance(std::size_t index, double now);

    std::vector<Part> m_parts;
    std::size_t m_longest = 0;
};

} // namespace engine

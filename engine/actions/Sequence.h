#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine
{

/// Runs actions one after another; its duration is the sum of theirs.
///
/// Each step starts (and reads its start values) when the sequence's time reaches it and is
/// finished (brought to its end, then stopped) as soon as the time has passed its end, so one
/// update may finish several steps: zero-length steps all happen in the update that reaches them,
/// in order, and none happens twice. Null entries are skipped. The sequence retains its steps.
class Sequence : public ActionInterval
{
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    std::size_t getActionCount() const { return m_steps.size(); }

private:
    struct Step
    {
        Ref<FiniteTimeAction> action;
        double start = 0;
        double end = 0;
        bool started = false;
        bool finished = false;
    };

    /// Advances step `index` to `now`; false when the sequence should look no further this update.
    bool advance(std::size_t index, double now);
    void finish(Step& step);

    std::vector<Step> m_steps;
    double m_total = 0;
};

} // namespace engine

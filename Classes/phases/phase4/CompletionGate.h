#pragma once

#include <functional>

/// What comes once several groups of work are all done (the plaster, once every group of pests is
/// gone). Each group checks the gate as it is cleared.
class CompletionGate
{
public:
    /// `done` says whether every group is cleared; `open` is what then comes.
    void set(std::function<bool()> done, std::function<void()> open)
    {
        m_done = std::move(done);
        m_open = std::move(open);
    }

    void checkCompletionGate() const
    {
        if (m_done && m_open && m_done())
            m_open();
    }

private:
    std::function<bool()> m_done;
    std::function<void()> m_open;
};

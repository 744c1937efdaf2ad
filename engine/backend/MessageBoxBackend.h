#pragma once

#include <string>

namespace engine
{

/// Shows a message to the person playing. Each host fills it in; `show` must return at once,
/// because the frame loop may not wait for anyone to dismiss a dialog.
class MessageBoxBackend
{
public:
    virtual ~MessageBoxBackend() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;
};

} // namespace engine

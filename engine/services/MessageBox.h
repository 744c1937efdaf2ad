#pragma once

#include "engine/backend/MessageBoxBackend.h"

#include <memory>
#include <string>

namespace engine
{

/// The engine's message box. The host supplies how it is shown; with none installed the message
/// goes to the log. Never waits for the message to be dismissed.
class MessageBox
{
public:
    static void setBackend(std::unique_ptr<MessageBoxBackend> backend);
    static void show(const std::string& text, const std::string& title);
};

} // namespace engine

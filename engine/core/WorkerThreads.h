#pragma once

namespace engine
{

/// Cores this process may run on: those of its CPU affinity where the system tells (a process
/// pinned to two cores of fifteen gets 2), else the machine's count; at least 1.
int usableCoreCount();

/// Lowers the calling thread's scheduling priority, so that a background worker yields its core
/// to the drawing thread whenever both want it. Does nothing where the system cannot.
void lowerCurrentThreadPriority();

} // namespace engine

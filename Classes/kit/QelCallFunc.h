#pragma once

#include "engine/actions/CallFunc.h"
#include "engine/core/Selectors.h"

/// Calls `method()` on `target` (retained by the action until it goes).
class QelCallFunc
{
public:
    QelCallFunc() = delete;
    static engine::CallFunc* create(engine::Object* target, engine::CallbackSelector method);
};

/// Calls `method(node)` on `target` with the node that runs the action.
class QelCallFuncN
{
public:
    QelCallFuncN() = delete;
    static engine::CallFuncN* create(engine::Object* target, engine::NodeSelector method);
};

/// Calls `method(node, data)` on `target`; `data` is passed through and not owned.
class QelCallFuncND
{
public:
    QelCallFuncND() = delete;
    static engine::CallFuncND* create(engine::Object* target, engine::NodeDataSelector method, void* data);
};

/*
 * Forwards each request to the matching engine call action, so callers get a plain engine action
 * and the wrapper classes never have instances.
 */
#include "Classes/kit/QelCallFunc.h"

engine::CallFunc* QelCallFunc::create(engine::Object* target, engine::CallbackSelector method)
{
    return engine::CallFunc::create(target, method);
}

engine::CallFuncN* QelCallFuncN::create(engine::Object* target, engine::NodeSelector method)
{
    return engine::CallFuncN::create(target, method);
}

engine::CallFuncND* QelCallFuncND::create(engine::Object* target, engine::NodeDataSelector method, void* data)
{
    return engine::CallFuncND::create(target, method, data);
}

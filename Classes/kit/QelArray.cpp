/*
 * Builds an array from a null-terminated argument list; a null first argument returns before the
 * rest is read.
 */
#include "Classes/kit/QelArray.h"

#include <cstdarg>

QelArray* QelArray::setObjects(engine::Object* first, ...)
{
    auto* array = engine::autoreleased(new QelArray());
    if (!first)
        return array;
    array->addObject(first);
    std::va_list args;
    va_start(args, first);
    while (engine::Object* next = va_arg(args, engine::Object*))
        array->addObject(next);
    va_end(args);
    return array;
}

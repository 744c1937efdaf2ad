#pragma once

#include <string>

namespace engine
{

/// The class name a node dump and a trace show for a mangled type name (as `typeid().name()` gives
/// it): the class's own name, without its namespaces ("N6engine6SpriteE" gives "Sprite"). Reads
/// only the plain and nested class names nodes have; any other name (a template's, a local
/// class's) comes back as it is. Ours rather than the runtime's demangler, which would bring a
/// large piece of code into the web build's download for this one use.
std::string unqualifiedClassName(const char* mangled);

} // namespace engine

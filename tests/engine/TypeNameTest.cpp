// The class names node dumps and traces show, read from mangled names by our own small reader:
// the same as the runtime's demangler gives for the kinds of class nodes are, and the name as it
// is for anything else, malformed names included.

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

class GlobalNode : public engine::Node
{
};

namespace outer::inner
{
class DeepNode : public engine::Node
{
};
} // namespace outer::inner

namespace
{

class HiddenNode : public engine::Node
{
};

template <typename T> class TemplateNode : public engine::Node
{
};

/// What the runtime's demangler makes of `mangled`, its namespaces cut off.
std::string runtimeShortName(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : mangled;
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

TEST(TypeName, NodeClassesReadAsTheRuntimeReadsThem)
{
    const std::type_info* types[] = {&typeid(engine::Node), &typeid(engine::Sprite),         &typeid(engine::Scene),
                                     &typeid(GlobalNode),   &typeid(outer::inner::DeepNode), &typeid(HiddenNode)};
    for (const std::type_info* type : types)
        EXPECT_EQ(engine::unqualifiedClassName(type->name()), runtimeShortName(type->name())) << type->name();
    EXPECT_EQ(engine::unqualifiedClassName(typeid(outer::inner::DeepNode).name()), "DeepNode");
}

TEST(TypeName, OtherOrBrokenNamesComeBackAsTheyAre)
{
    const char* templateName = typeid(TemplateNode<int>).name();
    const char* cases[] = {templateName, "", "N", "NE", "N6engine", "99Short", "04Node", "4Node7", "Z4mainE5Local"};
    for (const char* mangled : cases)
        EXPECT_EQ(engine::unqualifiedClassName(mangled), mangled) << mangled;
    EXPECT_EQ(engine::unqualifiedClassName(nullptr), "");
}

} // namespace

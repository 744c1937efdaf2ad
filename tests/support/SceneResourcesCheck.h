#pragma once

#include <string>

namespace testsupport
{

/// Expects every file a game scene read (`readText`, in the form of the scene resource list) to
/// be listed under that scene in the resource folder's "scene_resources.txt", naming each one that
/// is not. With QUILLON_SCENE_RESOURCES_OUT=DIR set it writes `readText` into DIR instead, from
/// which scripts/scene-resources.sh makes the list.
void expectReadsListed(const std::string& readText);

} // namespace testsupport

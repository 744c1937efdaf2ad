#pragma once

#include <string>
#include <vector>

/// The pictures of `files` that a scene shows of `patient` (1 to 4) or of no patient: a scene
/// names its patient's pictures by number ("char3_face.png", "char_03_shock-indicator.png",
/// "brain_top_char_3_body.png"), and the scene resource list names every patient's, since a
/// child may pick any of them.
std::vector<std::string> filesForPatient(const std::vector<std::string>& files, int patient);

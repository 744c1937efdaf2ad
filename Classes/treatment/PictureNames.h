#pragma once

#include "Classes/kit/QelArray.h"

#include <string>
#include <vector>

/// The picture names a frame animation runs through, in order, as a new autoreleased array (a
/// QelArray is what the frame animations take, hence the full include).
QelArray* pictureNames(const std::vector<std::string>& files);

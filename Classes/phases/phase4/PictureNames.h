#pragma once

#include <string>
#include <vector>

class QelArray;

/// The picture names a frame animation runs through, in order, as a new autoreleased array.
QelArray* pictureNames(const std::vector<std::string>& files);

#pragma once

#include <string>
#include <vector>

/// One line of a resource list: a file name (spaces allowed) and an optional last field.
struct ResourceEntry
{
    std::string name;
    std::string value; ///< "WIDTHxHEIGHT" for pictures, seconds for sound lengths, "" when absent.
    int line = 0;
};

/// Reads "NAME [VALUE]" lines, skipping blanks and '#' comments. The value is the last field
/// when it looks like a size ("64x64") or a number, so names with spaces stay whole.
std::vector<ResourceEntry> readResourceList(const std::string& path);

bool isPictureName(const std::string& name);
bool isSoundName(const std::string& name);
bool isPlistName(const std::string& name);

/// Parses "WIDTHxHEIGHT"; false when malformed.
bool parseSize(const std::string& text, int& width, int& height);

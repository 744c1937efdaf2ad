/*
 * Turns a program's arguments into values in the caller's own variables, and builds the usage and
 * error texts around that. Each add call stores an option with a small reader function that holds
 * a reference to the caller's variable, so options are registered first and those variables must
 * still exist when the arguments are read. Reading walks the arguments in order, finds the option
 * by name, settles its value and hands it to the reader, whose non-empty answer is the reason for
 * refusal. Reading prints nothing itself: it returns an outcome, which parse prints and turns into
 * an exit code or a go-ahead.
 */
#include "hosts/commandline/CommandLine.h"

#include "hosts/commandline/Numbers.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace host
{

namespace
{

constexpr int kLargestSide = 16384;   // beyond any screen, and far from an int's end
constexpr std::size_t kColumns = 100; // a terminal's width, less a little

/// Words broken into lines of at most kColumns.
std::string wrapped(const std::string& text)
{
    std::istringstream words(text);
    std::string out, line;
    for (std::string word; words >> word;)
    {
        // The 1 counts the joining space: a line of 95 characters takes a word of 4 (exactly 100)
        // but not one of 5. A word longer than a whole line stays in one piece on a line of its
        // own.
        if (!line.empty() && line.size() + 1 + word.size() > kColumns)
        {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line gets no newline; the caller adds its own.
    return out + line;
}

} // namespace

CommandLine::CommandLine(std::string program, std::string purpose)
    : m_program(std::move(program)), m_purpose(std::move(purpose))
{
}

void CommandLine::addFlag(const std::string& name, const std::string& help, bool& target, bool setTo)
{
    // The empty value name is what marks a flag: read() then refuses "=value" and leaves the next
    // argument alone.
    m_options.push_back({name, "", help,
                         [&target, setTo](const std::string&)
                         {
                             target = setTo;
                             return std::string();
                         }});
}

void CommandLine::addText(const std::string& name, const std::string& valueName, const std::string& help,
                          std::string& target)
{
    addOption(name, valueName, help,
              [&target](const std::string& value)
              {
                  if (value.empty())
                      return std::string("an empty value says nothing");
                  target = value;
                  return std::string();
              });
}

void CommandLine::addUnsigned(const std::string& name, const std::string& valueName, const std::string& help,
                              std::uint64_t& target)
{
    addOption(name, valueName, help,
              [&target](const std::string& value)
              {
                  unsigned long long n = 0;
                  if (!readUnsigned(value, n))
                      return std::string("a whole number from 0 to 18446744073709551615 is wanted");
                  // The number goes through a local because the reader's parameter type, unsigned
                  // long long, need not be the same type as std::uint64_t.
                  target = n;
                  return std::string();
              });
}

void CommandLine::addSize(const std::string& name, const std::string& help, int& width, int& height)
{
    addOption(name, "WxH", help,
              [&width, &height](const std::string& value)
              {
                  std::string::size_type x = value.find('x');
                  long long w = 0, h = 0;
                  const std::string wanted = "a size such as 768x1024, each side from 1 to 16384";
                  // The test for a missing x comes first, so the two substr calls run with a real
                  // position. "768x1024" splits at 3 into "768" and "1024"; "768x" leaves an empty
                  // height and "1x2x3" a height of "2x3", both refused.
                  if (x == std::string::npos || !readWholeNumber(value.substr(0, x), 1, kLargestSide, w).empty() ||
                      !readWholeNumber(value.substr(x + 1), 1, kLargestSide, h).empty())
                      return wanted;
                  // Written once both sides have read, so a bad height leaves the old width in
                  // place too.
                  width = static_cast<int>(w);
                  height = static_cast<int>(h);
                  return std::string();
              });
}

void CommandLine::addOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read)
{
    m_options.push_back({name, valueName, help, std::move(read)});
}

std::string CommandLine::readWholeNumber(const std::string& text, long long low, long long high, long long& value)
{
    long long n = 0;
    // On refusal the caller's value is untouched, because the number is parsed into a local first.
    if (!readInteger(text, n) || n < low || n > high)
        return "a whole number from " + std::to_string(low) + " to " + std::to_string(high) + " is wanted";
    value = n;
    return {};
}

const CommandLine::Option* CommandLine::find(const std::string& name) const
{
    // When a name is registered twice the first one is found. The pointer is into the vector, so
    // it holds until another option is added.
    auto found = std::find_if(m_options.begin(), m_options.end(), [&](const Option& o) { return o.name == name; });
    return found == m_options.end() ? nullptr : &*found;
}

CommandLine::Outcome CommandLine::fail(const std::string& message) const
{
    return {false, 2, "", m_program + ": " + message + "\nTry '" + m_program + " --help' for more information.\n"};
}

CommandLine::Outcome CommandLine::read(const std::vector<std::string>& arguments) const
{
    // Options take effect as they are met: those before a failing argument, or before --help, have
    // already written their values.
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return {false, 0, usage(), ""};
        if (argument == "--version")
            return {false, 0, m_program + " " + QUILLON_VERSION + "\n", ""};
        // The size test also refuses a bare "--", which has no name after the dashes.
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0)
            return fail("unexpected argument '" + argument + "'");
        std::string::size_type equals = argument.find('=');
        // The first equals sign ends the name: "--size=768x1024" has it at 6, so 4 characters from
        // position 2 give "size". Later equals signs belong to the value.
        std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const Option* option = find(name);
        if (!option)
            return fail("unrecognized option '--" + name + "'");
        std::string value;
        if (option->valueName.empty() && equals != std::string::npos)
            return fail("option '--" + name + "' doesn't allow a value");
        if (!option->valueName.empty())
        {
            if (equals != std::string::npos)
                value = argument.substr(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return fail("option '--" + name + "' requires a value (" + option->valueName + ")");
        }
        std::string why = option->read(value);
        if (!why.empty())
            return fail("invalid value '" + value + "' for '--" + name + "': " + why);
    }
    return {};
}

std::optional<int> CommandLine::parse(int argc, char** argv) const
{
    // The min skips the program's name, yet gives an empty list rather than a backwards range when
    // argc is 0.
    Outcome outcome = read(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    std::fputs(outcome.output.c_str(), stdout);
    std::fputs(outcome.error.c_str(), stderr);
    if (outcome.proceed)
        return std::nullopt;
    return outcome.exitCode;
}

std::string CommandLine::usage() const
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Option& option : m_options)
        rows.emplace_back("--" + option.name + (option.valueName.empty() ? "" : " " + option.valueName), option.help);
    rows.emplace_back("--help", "show this help and exit");
    rows.emplace_back("--version", "show the version and exit");
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    std::string text = "Usage: " + m_program + " [OPTION]...\n" + wrapped(m_purpose) + "\n\nOptions:\n";
    // Help texts start in one column, two spaces past the longest left part: if that is 10
    // characters, a row of 9 gets 3 spaces.
    for (const auto& [left, help] : rows)
        text += "  " + left + std::string(width - left.size() + 2, ' ') + help + "\n";
    return text;
}

} // namespace host

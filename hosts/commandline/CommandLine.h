#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host
{

/// The command line of each of our programs, in the GNU manner: long options as "--name VALUE"
/// or "--name=VALUE", flags that take no value, "--help" (the usage, on standard output, exit 0)
/// and "--version". Each option writes into a field of the caller's. An unknown option, a missing
/// value or a value that does not read (numbers are read strictly) is named in the error, which
/// ends the program with exit code 2.
class CommandLine
{
public:
    /// What reading the arguments came to: go on, or stop with `exitCode` once `output` (for
    /// standard output) and `error` (for standard error) are printed.
    struct Outcome
    {
        bool proceed = true;
        int exitCode = 0;
        std::string output;
        std::string error;
    };

    /// Reads an option's value into the caller's field; returns why it cannot, or "" when it reads.
    using Reader = std::function<std::string(const std::string& value)>;

    /// `purpose`: a line or two saying what the program does, shown under the usage.
    CommandLine(std::string program, std::string purpose);

    /// An option without a value that sets `target` to `setTo` (false for a "--no-..." option).
    void addFlag(const std::string& name, const std::string& help, bool& target, bool setTo = true);
    void addText(const std::string& name, const std::string& valueName, const std::string& help, std::string& target);
    /// A whole number from `low` to `high`.
    template <typename T>
    void addInteger(const std::string& name, const std::string& valueName, const std::string& help, T& target,
                    long long low, long long high)
    {
        addOption(name, valueName, help,
                  [&target, low, high](const std::string& value)
                  {
                      long long n = 0;
                      std::string why = readWholeNumber(value, low, high, n);
                      if (why.empty())
                          target = static_cast<T>(n);
                      return why;
                  });
    }
    /// A whole number from 0 to 2^64 - 1, such as a random seed.
    void addUnsigned(const std::string& name, const std::string& valueName, const std::string& help,
                     std::uint64_t& target);
    /// A width and a height as "WxH", each a whole number from 1 to 16384.
    void addSize(const std::string& name, const std::string& help, int& width, int& height);
    /// Any other kind of value, read by `read`.
    void addOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read);

    /// Reads the arguments (the program's name not among them).
    Outcome read(const std::vector<std::string>& arguments) const;
    /// Reads argv and prints what `read` says to. Returns the exit code when the program is to stop.
    std::optional<int> parse(int argc, char** argv) const;
    std::string usage() const;

    /// Why `text` is not a whole number from `low` to `high` ("" when it is one).
    static std::string readWholeNumber(const std::string& text, long long low, long long high, long long& value);

private:
    struct Option
    {
        std::string name;      // without the dashes
        std::string valueName; // empty for a flag
        std::string help;
        Reader read; // for a flag, called with ""
    };

    const Option* find(const std::string& name) const;
    Outcome fail(const std::string& message) const;

    std::string m_program;
    std::string m_purpose;
    std::vector<Option> m_options;
};

} // namespace host

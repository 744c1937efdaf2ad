#include "Classes/state/PatientFiles.h"

namespace
{
/// The patient's number in a picture name, or 0 for a picture of no patient.
int patientOf(const std::string& file)
{
    for (const char* prefix : {"brain_top_char_", "char_0", "char_", "char"})
    {
        std::string start(prefix);
        std::size_t at = start.size();
        if (file.compare(0, at, start) == 0 && file.size() > at + 1 && file[at] >= '1' && file[at] <= '4' &&
            file[at + 1] == '_')
            return file[at] - '0';
    }
    return 0;
}
} // namespace

std::vector<std::string> filesForPatient(const std::vector<std::string>& files, int patient)
{
    std::vector<std::string> kept;
    for (const std::string& file : files)
    {
        int of = patientOf(file);
        if (of == 0 || of == patient)
            kept.push_back(file);
    }
    return kept;
}

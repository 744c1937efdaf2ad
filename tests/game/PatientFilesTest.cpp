/*
 * Checks which picture files are kept for a chosen patient number: those of other patients are
 * dropped, and the rest stay in their listed order.
 */
#include "Classes/state/PatientFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(PatientFiles, KeepsThePickedPatientsPicturesAndThoseOfNoPatient)
{
    // The number appears as char2_, char_1_ or char_03_, at the start of a name or inside it. The
    // names char5_face, charming and patient_pick_2 belong to no patient and stay for both picks.
    const std::vector<std::string> listed = {
        "baground-ipad.png",
        "char1_face.png",
        "char2_face.png",
        "char_1_body.png",
        "char_4_body.png",
        "char_01_shock-indicator.png",
        "char_03_shock-indicator.png",
        "brain_top_char_2_hair_6.png",
        "brain_top_char_3_hair_6.png",
        "char5_face.png",
        "charming.png",
        "patient_pick_2.png",
    };
    const std::vector<std::string> forThree = {
        "baground-ipad.png", "char_03_shock-indicator.png", "brain_top_char_3_hair_6.png", "char5_face.png",
        "charming.png",      "patient_pick_2.png",
    };
    EXPECT_EQ(filesForPatient(listed, 3), forThree);
    const std::vector<std::string> forTwo = {"baground-ipad.png", "char2_face.png", "brain_top_char_2_hair_6.png",
                                             "char5_face.png",    "charming.png",   "patient_pick_2.png"};
    EXPECT_EQ(filesForPatient(listed, 2), forTwo);
}

} // namespace

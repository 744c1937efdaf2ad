/*
 * Makes one string per entry, repeated names included, and drops its own reference once the array
 * has been given it.
 */
#include "Classes/treatment/PictureNames.h"

#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelString.h"

QelArray* pictureNames(const std::vector<std::string>& files)
{
    QelArray* names = engine::autoreleased(new QelArray());
    for (const std::string& file : files)
    {
        QelString* name = QelString::string(file);
        names->setObject(name);
        name->release();
    }
    return names;
}

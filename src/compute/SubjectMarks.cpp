#include "compute/SubjectMarks.h"

#include "data/Catalogue.h"

namespace velmora {

SubjectMarks SubjectMarksOf(const SubjectCatalogue& catalogue, std::string_view name)
{
    // Built once, so the catalogue is scanned a single time for all eight marks.
    const SubjectAttributes attributes(catalogue, name);
    const auto has = [&](int attribute) { return attributes.has(attribute); };
    return {has(kAttrPflichtfach1),        has(kAttrPflichtfach2),
            has(kAttrPflichtfach3),        has(kAttrKunstMusik),
            has(kAttrReligionPhilosophie), has(kAttrNaturwissenschaft),
            has(kAttrFremdsprache),        has(kAttrSport)};
}

}  // namespace velmora

/*
 * Builds the default print options and looks up margin shifts. The defaults zero the whole image
 * and switch on three flags; each margin lookup maps a page or sheet number to its pair of
 * offsets.
 */
#include "data/PrintOptions.h"

#include <cstring>

namespace velmora {

void SetDefaultPrintOptions(DruckOptionen& options)
{
    // This also zeroes the reserved bytes, every margin and Papierzufuehrung.
    std::memset(&options, 0, sizeof options);
    options.BlattRahmen = 1;
    options.Formularhinweise = 1;
    options.erweiterteStreichungen = 1;
}

DruckOptionen DefaultPrintOptions()
{
    DruckOptionen options;
    SetDefaultPrintOptions(options);
    return options;
}

MarginShift A4MarginShift(const DruckOptionen& o, int page)
{
    switch (page) {
    case 1:
        return {o.RandA4Seite1Links, o.RandA4Seite1Oben};
    case 2:
        return {o.RandA4Seite2Links, o.RandA4Seite2Oben};
    case 3:
        return {o.RandA4Seite3Links, o.RandA4Seite3Oben};
    case 4:
        return {o.RandA4Seite4Links, o.RandA4Seite4Oben};
    // Page 0, 5 or a negative number gives a zero shift, not an error.
    default:
        return {};
    }
}

MarginShift A3MarginShift(const DruckOptionen& o, int sheet)
{
    switch (sheet) {
    case 1:
        return {o.RandA3Seite1Links, o.RandA3Seite1Oben};
    case 2:
        return {o.RandA3Seite2Links, o.RandA3Seite2Oben};
    default:
        return {};
    }
}

}  // namespace velmora

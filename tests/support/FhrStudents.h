#pragma once

// Small FHR students for the FHR computation, test and command suites.

#include "support/RecordBuilder.h"

namespace velmora::testing {

// Six main and three ordinary subjects with the same points in every semester, nothing
// credited or doubled. FHRCompute for any pair doubles Englisch (24) and Deutsch (21):
// doppelt 90; singles Mathematik, Biologie (science), Geschichte (social), then the fill
// Sport 13 + 13, Kunst 11 + 11, Religion 10 (semester n): einfach 107, gesamt 197.
inline RecordBuilder FhrStudent()
{
    RecordBuilder builder;
    // clang-format off
    builder.name("Lena", "Brandt")
        .subject(1, "Deutsch").main().semesters({10, 11, 10, 11})
        .subject(2, "Mathematik").main().semesters({9, 9, 9, 9})
        .subject(3, "Geschichte und Politische Bildung").main().semesters({8, 8, 8, 8})
        .subject(4, "Englisch").main().semesters({12, 12, 12, 12})
        .subject(5, "Biologie").main().semesters({7, 8, 7, 8})
        .subject(6, "Physik").main().semesters({6, 6, 6, 6})
        .subject(7, "Kunst und Gestaltung").normal().semesters({11, 11, 11, 11})
        .subject(8, "evangelische Religion").normal().semesters({10, 10, 10, 10})
        .subject(9, "Sport").normal().semesters({13, 13, 13, 13})
        .language(1, "Englisch", "05", "12");
    // clang-format on
    return builder;
}

// FhrStudent with the credits and marks FHRCompute sets for semesters 1 + 2: a record that
// passes every FHR test in check mode.
inline RecordBuilder CreditedFhrStudent()
{
    // clang-format off
    return FhrStudent()
        .row(1).credited({1, 2}).doubled()
        .row(2).credited({1, 2})
        .row(3).credited({1, 2})
        .row(4).credited({1, 2}).doubled()
        .row(5).credited({1, 2})
        .row(7).credited({1, 2})
        .row(8).credited({1})
        .row(9).credited({1, 2});
    // clang-format on
}

}  // namespace velmora::testing

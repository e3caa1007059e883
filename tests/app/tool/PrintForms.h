#pragma once

// Every form of velmora-tool print, with the options it needs for a run over the group.

#include <QString>
#include <QStringList>

namespace velmora::testing {

struct FormRun {
    const char* form;
    QStringList options;
};

inline const FormRun kEveryForm[] = {
    {"leistungsstand", {}},
    {"pruefungsfaecher", {}},
    {"ueberpruefung", {}},
    {"anmeldung", {}},
    {"zulassung", {}},
    {"zulassung-muendlich", {}},
    {"abiturergebnis", {}},
    {"vorschlag", {}},
    {"fehlerblatt", {}},
    {"planung", {}},
    {"abiturzeugnis", {}},
    {"abiturzeugnis-a3", {}},
    {"abgangszeugnis", {}},
    {"fhr-intern", {QStringLiteral("--pair"), QStringLiteral("best")}},
    {"fhr-bescheinigung", {QStringLiteral("--pair"), QStringLiteral("1")}},
    {"info", {}},
};

}  // namespace velmora::testing
